/*
 * Holds just the factory; the settings' accessors are inline in the header.
 */
#include "lib/tool/text/TextInfo.h"

namespace lib::tool::text {

TextInfo* TextInfo::create() {
    return engine::createAutoreleased<TextInfo>();
}

} // namespace lib::tool::text
