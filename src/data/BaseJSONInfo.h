#pragma once

#include "base/Actor.h"
#include "lib/tool/JsonSplit.h"

#include <string>

class BaseBridgeData;

namespace data {

// Fills records from JSON files: each record is the member of one key, its fields handed over
// one by one in file order.
class BaseJSONInfo : public Actor {
public:
    bool init() override;

    // Tells the record which key it is being filled from, before any field.
    virtual void sendJSONDataKey(const std::string& key, BaseBridgeData* record) = 0;
    // Hands one field to the record.
    virtual void addJSONData(const lib::tool::JsonSplit::JSON_DATA& field,
                             BaseBridgeData* record) = 0;

    // Called after the record's last field (also when the key was found nowhere), so a reader
    // can tell what the entry lacked. Does nothing unless overridden.
    virtual void endJSONData(const std::string& key, BaseBridgeData* record);

    // Opens and parses one file; false when it is missing or broken (logged).
    bool addJSONFile(const std::string& file);
    // Fills the record from the member named `key` of the first file that has it.
    void createJSON(const std::string& key, BaseBridgeData* record);

    lib::tool::JsonSplit* getJsonSplit() const { return split_; }

private:
    lib::tool::JsonSplit* split_ = nullptr; // child, owned by the node tree
};

} // namespace data
