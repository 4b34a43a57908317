#include "app/crashgame/Runner.h"

int main(int argc, char** argv) { return crashgame::RunMain(argc, argv); }
