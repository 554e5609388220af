#pragma once

// The catch-all around an operation of an ad component: whatever it throws ends the operation
// and goes to the exception report with the name of the operation, and the game goes on.

#include "utilities/general_script.h"

#include <exception>
#include <string_view>

template <class Operation> void Guarded(std::string_view function, Operation&& operation) {
    try {
        operation();
    } catch (const std::exception& e) {
        GeneralScript::SendExceptionEmail(e.what(), function);
    } catch (...) {
        GeneralScript::SendExceptionEmail("an exception of an unknown kind", function);
    }
}
