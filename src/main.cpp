// The player's program: options, then the platform loop around one Game.
#include "platform/app.h"

int main(int argc, char** argv) {
    return platform::run_app(argc, argv);
}
