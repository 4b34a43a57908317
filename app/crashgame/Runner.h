#pragma once
namespace crashgame {
int RunMain(int argc, char** argv);
}
