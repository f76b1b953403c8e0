// The player's program: options, then the platform loop around one Game.
// (The platform layer fills this in.)
int main() { return 0; }
