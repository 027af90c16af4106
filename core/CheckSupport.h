// What the checks of the requests share: verdicts, texts of the string table and of the unit
// library, and the messages they add to a buffer.
#pragma once

#include <memory>
#include <utility>

#include "core/MessageBufferImpl.h"
#include "core/ValidationMessageBuffer.h"
#include "platform/Arrays.h"
#include "platform/CString.h"
#include "platform/Types.h"

namespace vq::detail {

/// Exactly 1 for a condition that holds, 0 for one that does not: the only verdicts checks give.
constexpr int Verdict(bool holds) {
    return holds ? 1 : 0;
}

/// Text `id` of the current resource module's string table ("" when it lacks the text).
CString LoadText(UINT id);

/// Text `id` of the current resource module, filled in like printf.
template <typename... Args>
CString FormatText(UINT id, Args... args) {
    CString text;
    text.Format(id, args...);
    return text;
}

/// The language of the current resource module ("en", "de", …; "" when none is current).
const char* TextLanguage();
/// The unit library's name of an item type key and of a unit key as users of `language` read
/// it (by default the current module's language; "" when the library gives none).
CString ItemTypeName(long key, const char* language = TextLanguage());
CString UnitName(long key, const char* language = TextLanguage());

/// The text that names requested item types: "Item type=" followed by the names of `types` in
/// their order, separated by " or " (the words in the current module's language).
CString ItemTypeText(const CUIntArray& types);
/// "Item type=" followed by the name of one item type.
CString ItemTypeText(long type);

/// Adds a copy of `text` with `verdict`, when there is a buffer.
void Add(CValidationMessageBuffer* buffer, int verdict, const CString& text);
/// Adds `lines` as one message of several lines, when there is a buffer; the lines are moved.
void AddLines(CValidationMessageBuffer* buffer, int verdict, CStringArray&& lines);

/// Adding texts that were prepared once: the buffer keeps `owner`, the set of texts they belong
/// to, alive instead of copying them. `owner` must not change while it is shared.
struct BufferAccess {
    template <typename T>
    static void Add(CValidationMessageBuffer& buffer, int kind, int verdict, const CString& text,
                    const std::shared_ptr<T>& owner) {
        auto& in = CValidationMessageBuffer::Access::Of(buffer);
        in.KeepOwner(owner);
        in.Append(kind, verdict, text);
    }
    template <typename T>
    static void AddLines(CValidationMessageBuffer& buffer, int verdict, const CStringArray& lines,
                         const std::shared_ptr<T>& owner) {
        auto& in = CValidationMessageBuffer::Access::Of(buffer);
        in.KeepOwner(owner);
        in.AppendLines(verdict, lines);
    }
    /// A buffer that only gives its text (GetBufferAsText, which never shows found texts) need
    /// not have them made.
    static void DropFound(CValidationMessageBuffer& buffer) {
        CValidationMessageBuffer::Access::Of(buffer).keepFound = false;
    }
    static bool KeepsFound(const CValidationMessageBuffer& buffer) {
        return CValidationMessageBuffer::Access::Of(buffer).keepFound;
    }
    /// The entries added from now on belong to `section`; nothing without a buffer.
    static void BeginSection(CValidationMessageBuffer* buffer, const VqSection& section) {
        if (buffer) CValidationMessageBuffer::Access::Of(*buffer).BeginSection(section);
    }
};

/// A set of prepared texts (a struct) and the buffer its checks write into. Without a buffer it
/// holds no texts and adds nothing.
template <typename Texts>
class Messages {
public:
    Messages(CValidationMessageBuffer* buffer, std::shared_ptr<const Texts> texts)
        : m_buffer(buffer), m_texts(std::move(texts)) {}

    CValidationMessageBuffer* Buffer() const { return m_buffer; }
    /// The texts; only while there is a buffer.
    const Texts& Text() const { return *m_texts; }
    const std::shared_ptr<const Texts>& Shared() const { return m_texts; }

    /// Adds the prepared message `text` (a member of Text()) with `verdict`.
    void Add(int verdict, const CString& text) const {
        if (m_buffer)
            BufferAccess::Add(*m_buffer, CValidationItem::kMessage, verdict, text, m_texts);
    }
    void AddHeader(const CString& text) const {
        if (m_buffer) BufferAccess::Add(*m_buffer, CValidationItem::kHeader, 0, text, m_texts);
    }
    void AddLines(int verdict, const CStringArray& lines) const {
        if (m_buffer) BufferAccess::AddLines(*m_buffer, verdict, lines, m_texts);
    }
    /// Gives the message added last what the file has for its conditions: the text `make()`
    /// returns, made only for a buffer that keeps found texts.
    template <typename Make>
    void Found(Make make) const {
        if (m_buffer && BufferAccess::KeepsFound(*m_buffer)) m_buffer->SetFound(make());
    }

private:
    CValidationMessageBuffer* m_buffer;
    std::shared_ptr<const Texts> m_texts;
};

}  // namespace vq::detail
