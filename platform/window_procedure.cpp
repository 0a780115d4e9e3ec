// The window procedure, shared by both platforms: activation switches the game
// logic on and off, Escape asks the window to close, closing destroys the window
// and posts the quit message that ends the main loop.
#include "platform/window_procedure.h"

void WindowProcedure(GameState& state, WindowMessage message) {
    switch (message) {
        case MessageActivate:
            state.windowActive = true;
            break;
        case MessageDeactivate:
            state.windowActive = false;
            break;
        case MessageKeyEscape:
            PostWindowMessage(state, MessageClose);
            break;
        case MessageClose:
            // Default processing destroys the window; its destruction posts the
            // quit message with exit code 0.
            DestroyGameWindow(state);
            state.mainWindow = nullptr;
            PostWindowMessage(state, MessageQuit);
            break;
        default:
            break;
    }
}
