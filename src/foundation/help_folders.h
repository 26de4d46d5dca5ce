#pragma once

#include <string>
#include <string_view>

// Where the program finds the HTML pages of its manual and tutorial. They are installed with the
// program, never named by a setting: beside the program's executable (as the build tree has them),
// else in the share folder of the prefix the program is installed under.
namespace vellicor::foundation {

// The folder of the running program's executable, which the program gives as it starts; empty
// until then, and no help folder is found without it.
void setProgramFolder(std::string folder);
const std::string& getProgramFolder();

// The share folder's place seen from the program's folder, as the installation lays them out
// ("../share/vellicor" for both under one prefix).
std::string_view getInstalledDataFromProgram();

// The folders of the manual ("vl_manual") and of the tutorial ("hands_on_tutorial_vl"), each
// ending in "/": the one beside the program when it is there, else the installed one; empty
// without a program folder.
std::string getHelpFolder();
std::string getTutorialFolder();

} // namespace vellicor::foundation
