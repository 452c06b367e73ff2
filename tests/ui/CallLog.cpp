/*
 * Registers CallLog's methods under the string names that click entries use to find and call them
 * by name.
 */
#include "tests/ui/CallLog.h"

#include "engine/core/FieldCodec.h"

namespace test {

LANEWAY_COMPONENT(CallLog) {
    t.operation("Ping", &CallLog::Ping);
    t.operation("TakeInt", &CallLog::TakeInt);
    t.operation("TakeFloat", &CallLog::TakeFloat);
    t.operation("TakeString", &CallLog::TakeString);
    t.operation("TakeBool", &CallLog::TakeBool);
}

}  // namespace test
