// Objects to XML and back. A failure ends the test.
#pragma once

#include <string>
#include <vector>

#include "host/xml.h"
#include "tests/support/calls.h"

namespace quorvel::test {

using Names = std::vector<std::string>;

std::string SaveDom(const AnyObject& object, const host::Options& options = {});
std::string SaveWriter(const AnyObject& object, const host::Options& options = {});

// The status of a save that may fail.
HRESULT TrySaveDom(const AnyObject& object, const host::Options& options = {});
HRESULT TrySaveWriter(const AnyObject& object, const host::Options& options = {});

// A document that holds one object: Xml("Border", "<BackColor>5</BackColor>").
std::string Xml(const std::string& className, const std::string& children = "");

// Into a new object.
template <class I>
ComPtr<I> LoadDom(const std::string& xml, Where where = Where::current()) {
    return As<I>({host::LoadWithDom(xml), where});
}
template <class I>
ComPtr<I> LoadEvents(const std::string& xml, Where where = Where::current()) {
    return As<I>({host::LoadWithEvents(xml), where});
}

// Into an existing object.
void LoadDom(const std::string& xml, const AnyObject& target);
void LoadEvents(const std::string& xml, const AnyObject& target);

// The status of a load that may fail: into the target, or else into a new object.
HRESULT TryLoadDom(const std::string& xml, const AnyObject& target = nullptr);
HRESULT TryLoadEvents(const std::string& xml, const AnyObject& target = nullptr);

// The names of an element's children, in order. The path starts below the root: "Border/ConditionFormulas".
Names ChildNames(const std::string& xml, const std::string& path = "");

// What stands between the tags of the first element on the path, still escaped.
std::string ElementText(const std::string& xml, const std::string& path);

// The ChildNames of a saved object, on which both writing roads must agree.
Names SavedNames(const AnyObject& object, const host::Options& options = {});

struct Arrival {
    std::string route;  // "writer to DOM, omitting nulls"
    ComPtr<IUnknown> object;
};

// The object as it arrives over each of the four pairs of roads.
std::vector<Arrival> RoundTrips(const AnyObject& object, const host::Options& options = {});

// The same under every combination of the three flags.
std::vector<Arrival> RoundTripsUnderEveryFlag(const AnyObject& object);

}  // namespace quorvel::test
