// The aspects help file: asphelp.rtf, the aspects with their hints under the
// headings and in the order of a groups table.
#pragma once

namespace mervox {

class Session;

// Asks for a groups file and an aspect hints file, and writes asphelp.rtf
// into the folder of the hints file.
void generateAspectsHelpFile(Session& session);

}  // namespace mervox
