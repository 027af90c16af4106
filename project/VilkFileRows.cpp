// The file rows: what a validation says of a file.
#include "project/VilkFileRows.h"

#include "core/MessageReading.h"

bool VqHasFailedMessage(const CValidationMessageBuffer& buffer) {
    return VqHasFailedMark(buffer);
}
