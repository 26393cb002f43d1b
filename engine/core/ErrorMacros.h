/*
 * Guard macros that log a broken precondition and leave the calling function, with the text built
 * out of line in FailCond.
 */
#pragma once

#include <string>
#include <string_view>

namespace engine::detail {
// Both pointers must be non-null C strings; the macros pass __func__ and the condition's source
// text.
void FailCond(const char* function, const char* condition, std::string_view message = {});
}

// Guard clauses: when `cond` holds, log one error line naming the function and the condition,
// then return (or return `value`).
#define VENDEL_FAIL_COND(cond, ...)                                                     \
    do {                                                                                \
        if (cond) {                                                                     \
            ::engine::detail::FailCond(__func__, #cond __VA_OPT__(, ) __VA_ARGS__);     \
            return;                                                                     \
        }                                                                               \
    } while (false)

// `value` is evaluated only when `cond` holds. In a function Find, VENDEL_FAIL_COND_V(i < 0, -1)
// logs: Find: condition "i < 0" is true. It then returns -1. The do-while makes the macro a single
// statement, so it also fits an unbraced if/else.
#define VENDEL_FAIL_COND_V(cond, value, ...)                                            \
    do {                                                                                \
        if (cond) {                                                                     \
            ::engine::detail::FailCond(__func__, #cond __VA_OPT__(, ) __VA_ARGS__);     \
            return value;                                                               \
        }                                                                               \
    } while (false)
