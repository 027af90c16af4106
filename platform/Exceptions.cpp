// Raising the framework's exceptions.
#include "platform/Exceptions.h"

void AfxThrowInvalidArgException() {
    throw CInvalidArgException();
}
