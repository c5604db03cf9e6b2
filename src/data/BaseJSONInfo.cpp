/*
 * Drives the filling of a record in a fixed order: key, fields, end call, with subclasses
 * supplying the steps. Files have to be added through addJSONFile before createJSON can find a key
 * in them.
 */
#include "data/BaseJSONInfo.h"

namespace data {

bool BaseJSONInfo::init() {
    if (!Actor::init()) {
        return false;
    }
    split_ = lib::tool::JsonSplit::create();
    if (split_ == nullptr) {
        return false;
    }
    addChild(split_);
    return true;
}

bool BaseJSONInfo::addJSONFile(const std::string& file) {
    return split_->openJsonFile(file);
}

void BaseJSONInfo::createJSON(const std::string& key, BaseBridgeData* record) {
    if (record == nullptr) {
        return;
    }
    const auto fields = split_->getJsonData(key);
    // Runs even when no fields were found, so the record still learns its key.
    sendJSONDataKey(key, record);
    for (const auto& field : fields) {
        addJSONData(field, record);
    }
    endJSONData(key, record);
}

void BaseJSONInfo::endJSONData(const std::string& /*key*/, BaseBridgeData* /*record*/) {}

} // namespace data
