// The event interface as a host's own parser would call it.
#include "tests/support/support.h"

namespace quorvel::test {
namespace {

TEST(EventHandler, AnnouncesWhatEachPathCarries) {
    const auto object = New<IVQSAXEventHandler, ReportObject>();
    const auto formulas = New<IVQSAXEventHandler, BorderConditionFormulas>();
    const auto border = New<IVQSAXEventHandler, Border>();
    const struct {
        IVQSAXEventHandler* handler;
        LPCOLESTR path;
        HRESULT status;
        int code;
    } cases[] = {
        {object.get(), nullptr, S_OK, 2},
        {object.get(), OLESTR(""), S_OK, 2},
        {object.get(), OLESTR("Top"), S_OK, 4},
        {object.get(), OLESTR("Top/Anything"), S_OK, 4},
        {object.get(), OLESTR("top"), S_FALSE, 0},
        {object.get(), OLESTR("To"), S_FALSE, 0},
        {object.get(), OLESTR("Kind"), S_OK, 3},
        {object.get(), OLESTR("Border"), S_OK, 2},
        {border.get(), OLESTR("HasDropShadow"), S_OK, 8},
        {formulas.get(), OLESTR("Formula"), S_OK, 0},
        {formulas.get(), OLESTR("Formula/ID"), S_OK, 3},
        {formulas.get(), OLESTR("Formula/Value"), S_OK, 2},
        {formulas.get(), OLESTR("Formula/Other"), S_FALSE, 0},
    };
    for (const auto& [handler, path, status, code] : cases) {
        SCOPED_TRACE(ToUtf8(ViewUpToZero(path)));
        SAXValueType announced = SAXValueVariant;
        EXPECT_STATUS(handler->OnStartElement(path, nullptr, &announced), status);
        EXPECT_EQ(announced, code);
        EXPECT_STATUS(handler->OnEndElement(path), status);
    }
    EXPECT_STATUS(object->OnStartElement(OLESTR("Top"), nullptr, nullptr), E_POINTER);
    EXPECT_STATUS(object->OnUnsupportedEvent(nullptr), E_NOTIMPL);
}

TEST(EventHandler, RefusesAValueOfTheWrongKindOrPathAndKeepsTheMember) {
    const auto object = New<IVQSAXEventHandler, ReportObject>();
    ASSERT_OK(object->OnLongValue(OLESTR("Top"), -2));
    EXPECT_STATUS(object->OnULongValue(OLESTR("Top"), 3), E_UNEXPECTED);
    EXPECT_STATUS(object->OnDoubleValue(OLESTR("Top"), 3), E_UNEXPECTED);
    EXPECT_STATUS(object->OnStringValue(OLESTR("Top"), nullptr), E_UNEXPECTED);
    EXPECT_STATUS(object->OnLongValue(OLESTR("Kind"), 3), E_UNEXPECTED);
    EXPECT_STATUS(object->OnLongValue(OLESTR("Nowhere"), 3), E_UNEXPECTED);
    EXPECT_STATUS(object->OnLongValue(nullptr, 3), E_UNEXPECTED);
    EXPECT_EQ(Get(object, &IZOLReportObject::get_Top), -2);
}

TEST(EventHandler, AChildOfTheWrongClassFailsAndLeavesNone) {
    const auto object = New<IVQSAXEventHandler, ReportObject>();
    const auto border = Get(object, &IZOLReportObject::get_Border);
    EXPECT_STATUS(object->OnObjectValue(OLESTR("Border"), New<IDispatch, ObjectFormat>().get()), E_NOINTERFACE);
    EXPECT_FALSE(IsSame(border, Get(object, &IZOLReportObject::get_Border)));
}

}  // namespace
}  // namespace quorvel::test
