#include "hints/help_file.h"

#include "app/session.h"
#include "hints/cut_text.h"
#include "hints/hint.h"
#include "textio/error.h"
#include "textio/paths.h"
#include "textio/tab_fields.h"
#include "textio/text_writer.h"

namespace mervox {
namespace {

constexpr const char* kStylesheet =
    "{\\stylesheet{\\f5\\fs20 \\snext0 Normal;}{\\s2\\keepn \\b\\f5\\fs20 \\sbasedon0\\snext0 heading 2;}"
    "{\\s3\\keepn \\b\\f5 \\sbasedon0\\snext0 heading 3;}}";

void writeGroupHeading(TextWriter& out, std::string_view groupName, std::string_view previousGroup) {
  if (!previousGroup.empty()) out.write("\\par \\par ");
  writeCutLine(out, {"\\pard\\plain \\s3\\keepn \\b\\f5 ", groupName});
}

void writeAspectParagraph(TextWriter& out, const THint& hint) {
  // The name is written with its leading and trailing double quotes removed;
  // a hints row holds none (the field reader drops them), so it stands whole.
  writeCutLine(out, {"\\par \\pard\\plain \\f5\\fs20 {\\b ", hint.shortHint, "}: "});
  // The second line is not cut: its hint is written whole.
  writeCutLine(out, {"\\f5\\fs20 "}, hint.longHint);
}

// One paragraph per groups row whose aspect has a hints row, under a heading
// each time the group name changes.
void writeGroups(TextReader& groups, const HintList& hints, TextWriter& out) {
  // The help takes the first row of a FieldID, where the merge takes the last.
  const HintIndex hintsByFieldID(hints, HintIndex::firstRow);
  std::string scratch, previousGroup;
  while (!groups.eof()) {
    std::string_view groupName = readTabFieldInto(groups, scratch);
    if (groupName != previousGroup) {
      writeGroupHeading(out, groupName, previousGroup);
      previousGroup.assign(groupName);
    }
    std::string_view fieldID = readTabFieldInto(groups, scratch);
    if (const THint* hint = hintsByFieldID.find({}, fieldID)) writeAspectParagraph(out, *hint);
    groups.skipLine();
  }
}

}  // namespace

void generateAspectsHelpFile(Session& session, const HelpFileInputs& inputs) {
  std::optional<std::string> groupsFile = session.locate(
      inputs.groups, existingFileRequest("Choose a Groups file to read groups from", kTabFilesFilter, std::nullopt));
  if (!groupsFile) return;
  std::optional<std::string> hintsFile = session.locate(
      inputs.hints,
      existingFileRequest("Choose an aspect hints file for the aspect help", kTabFilesFilter, std::nullopt));
  if (!hintsFile) return;

  session.setStatus("Reading groups and hints . . . ");
  std::string helpPath = directoryOf(*hintsFile) + "asphelp.rtf";
  HintList hints;
  TextReader hintsReader = TextReader::open(session.files(), *hintsFile);
  readAspectHintRows(hintsReader, hints);
  TextReader groups = TextReader::open(session.files(), *groupsFile);

  TextWriter help = TextWriter::create(session.files(), helpPath);
  std::string completion = "File " + helpPath + " written.";
  try {
    help.writeLine("{\\rtf1\\ansi ");
    help.writeLine(kStylesheet);
    groups.skipLine();
    session.setStatus("Writing rtf file . . . ");
    writeGroups(groups, hints, help);
    help.writeLine("}");
    help.close();
  } catch (...) {
    // The clean-up still ends the document and shows the completion text;
    // its own errors are dropped so that the first error is the one reported.
    try {
      help.writeLine("}");
    } catch (...) {
    }
    help.closeQuietly();
    session.setStatus(completion);
    throw;
  }
  session.setStatus(completion);
}

}  // namespace mervox
