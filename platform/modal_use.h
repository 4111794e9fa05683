// A window made for one modal showing: created, named by its global
// pointer while it is shown, and gone again afterwards, whichever way the
// showing ends (exceptions included).
#pragma once

#include "application.h"

#include <functional>
#include <memory>
#include <type_traits>

enum class AfterModal {
    // The window goes as soon as ShowModal returns.
    Delete,
    // Closed with mrOk, the window stays, owned by the application and named
    // by the global pointer, until the program ends.
    KeepIfOk,
};

// Creates a new F owned by the application, points `global` at it, lets
// `prepare` set it up, and shows it modally. Unless the window is kept, it
// is deleted and then `global` is cleared, also when constructing,
// preparing or showing it throws. Returns the modal result.
template <class F>
int ShowModalForOneUse(F*& global, AfterModal after = AfterModal::Delete,
                       const std::function<void(std::type_identity_t<F>&)>& prepare = {}) {
    struct ClearGlobal {
        F*& global;
        bool keep = false;
        ~ClearGlobal() {
            if (!keep) global = nullptr;
        }
    } clearGlobal{global};  // declared first, so it runs after the window has gone
    std::unique_ptr<F> window(new F(Application));
    global = window.get();
    if (prepare) prepare(*window);
    const int result = window->ShowModal();
    if (after == AfterModal::KeepIfOk && result == mrOk) {
        clearGlobal.keep = true;
        window.release();  // the application owns it
    }
    return result;
}
