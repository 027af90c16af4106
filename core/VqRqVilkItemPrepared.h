// What an item request prepares once and keeps out of its header: the texts of its messages.
#pragma once

#include "core/PreparedTexts.h"
#include "core/VqRqVilkItem.h"

struct CVqRqVilkItem::Prepared {
    vq::detail::PreparedTexts<Texts> texts;
};
