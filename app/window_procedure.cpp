// The window procedure, shared by both platforms: activation switches the game
// logic on and off, Escape asks the window to close, closing destroys the window
// and posts the quit message that ends the main loop.
#include "app/window_procedure.h"

void WindowProcedure(GameState& state, Platform& platform, WindowMessage message) {
    switch (message) {
        case MessageActivate:
            state.devices.windowActive = true;
            break;
        case MessageDeactivate:
            state.devices.windowActive = false;
            break;
        case MessageKeyEscape:
            QueueWindowMessage(platform, MessageClose);
            break;
        case MessageClose:
            // Default processing destroys the window; its destruction posts the
            // quit message with exit code 0.
            DestroyGameWindow(platform);
            QueueWindowMessage(platform, MessageEndLoop);
            break;
        default:
            break;
    }
}
