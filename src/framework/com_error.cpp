#include "framework/com_error.h"

#include <new>
#include <stdexcept>

#include "framework/described_error.h"

namespace quorvel {

void Fail(HRESULT status) { throw ComError{status}; }

HRESULT ComErrorToHResult() noexcept {
    try {
        throw;
    } catch (const DescribedError& error) {
        SetErrorInfo(0, error.info.get());
        return error.status;
    } catch (const ComError& error) {
        return error.status;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (const std::length_error&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_FAIL;
    }
}

}  // namespace quorvel
