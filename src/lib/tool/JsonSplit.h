#pragma once

#include "engine/Node.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace lib::tool {

// Reads JSON files whose top level is an object of named records, and hands out one record's
// fields as flat name/value texts. Documents stay parsed until deleteJsonFile() or until the
// node goes.
//
// Parsing is iterative (no recursion, so a deeply nested file cannot exhaust the stack) and
// checks that every string is valid UTF-8. A missing, empty, truncated or malformed file, or one
// whose top level is not an object, is logged with its name and the place of the fault and left
// out; nothing throws.
class JsonSplit : public engine::Node {
public:
    // How a field's value was given in the file.
    enum JSON_TYPE {
        JSON_TYPE_NUMBER = 1,
        JSON_TYPE_BOOL = 2,
        JSON_TYPE_STRING = 3,
        JSON_TYPE_OTHER = 4,
    };

    // One field of a record: numbers printed with 6 significant digits ("12", "0.5"), booleans
    // as "TRUE" or "FALSE", strings as they are, anything else (null, arrays, objects) "None".
    struct JSON_DATA {
        std::string name;
        std::string value;
        int type = JSON_TYPE_OTHER;
    };

    JsonSplit();
    ~JsonSplit() override;
    static JsonSplit* create();

    // Finds the file through the engine's search paths, reads and parses it, and keeps the
    // document after those opened before. Returns whether a document was kept.
    bool openJsonFile(const std::string& file);
    // The same for a text already in memory; `source` names it in log lines.
    bool openJsonText(const std::string& text, const std::string& source);
    // The fields, in file order, of the member `key` of the first document that has one; empty
    // when none has it. With no document at all the last answer is given again (logged).
    std::vector<JSON_DATA> getJsonData(const std::string& key);
    // The file the last getJsonData answer came from; empty when no document had the key.
    const std::string& getLastSource() const { return lastSource_; }
    // Every file holding a member named `key`, once per member (a file repeats when the key
    // does), in the order opened. Linear in the members of all documents.
    std::vector<std::string> getSourcesOf(const std::string& key) const;
    // Frees every parsed document.
    void deleteJsonFile();
    std::size_t getDocumentCount() const;

private:
    struct Documents;
    std::unique_ptr<Documents> documents_;
    std::vector<JSON_DATA> cache_;
    std::string lastSource_;
};

} // namespace lib::tool
