// Reading a message buffer back, one way for every view (the grids, a row's reason, the refusal
// text, the closest item, the tools' output): which part of a validation an entry belongs to,
// whether a message passed, the first failure, and a message of several lines as one line.
#pragma once

#include "core/ValidationMessageBuffer.h"
#include "platform/CString.h"

/// The part of a validation an entry was written in.
struct VqSection {
    enum Kind {
        kNone,         ///< before any part began (a buffer a host filled itself)
        kItemRequest,  ///< an item request's messages; `request` says which
        kPeriod,       ///< the data period's
        kGlobal,       ///< the global file properties'
        kHost,         ///< what the host's own check wrote
    };
    Kind kind = kNone;
    /// The item request, counted from 1 in the order the host added them (kItemRequest only).
    int request = 0;
    bool operator==(const VqSection& other) const {
        return kind == other.kind && request == other.request;
    }
};

/// True for a message (of one line or several), false for a header.
bool VqIsMessage(const CValidationItem& item);
/// A message whose condition holds: only the verdict 1 passes (the text's ": OK", the verdict
/// of a file, the first failure).
bool VqPasses(const CValidationItem& item);
/// A message whose condition does not hold: any verdict but 1.
bool VqFails(const CValidationItem& item);
/// A message marked failed where verdicts are shown as marks: the verdict 0, which every check
/// gives a condition that does not hold. The grids' cross and a listed file's failed mark
/// follow it, so a verdict of a host's own (2, -1) shows as passed there, as it always has,
/// while the text and every decision read it as failed.
bool VqMarkedFailed(const CValidationItem& item);

/// The text of a message on one line: its text, or its lines joined by ", ".
CString VqJoinLines(const CValidationItem& item);

/// The part entry `index` (from 0) of `buffer` was written in.
VqSection VqSectionOf(const CValidationMessageBuffer& buffer, int index);

/// The first message that fails, from entry `from` (counted from 0) on.
struct VqFirstFailure {
    /// Null when every message from `from` on passes.
    const CValidationItem* item = nullptr;
    int index = -1;
    VqSection section;
    /// The text of the last header above it (from `from` on); empty when there is none.
    CString header;
};
VqFirstFailure VqFindFirstFailure(const CValidationMessageBuffer& buffer, int from = 0);

/// Whether any message of the buffer is marked failed (VqMarkedFailed).
bool VqHasFailedMark(const CValidationMessageBuffer& buffer);
