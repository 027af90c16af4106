// CValidationMessageBuffer: the ordered headers and verdict-bearing messages of one validation run.
#include "core/ValidationMessageBuffer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/CheckSupport.h"
#include "core/ComponentResources.h"
#include "core/MessageBufferImpl.h"
#include "core/StringIds.h"
#include "platform/ResourceModule.h"

IMPLEMENT_DYNAMIC(CValidationItem, CObject)

namespace {

const CString& NoText() {
    static const CString empty;
    return empty;
}

const CStringArray& NoLines() {
    static const CStringArray empty;
    return empty;
}

// Room for a validation's entries is made at once, in one block the allocator keeps at hand.
constexpr std::size_t kFirstRoom = 1024 / sizeof(CValidationItem);

// Positions are entry numbers from 1; null after the last entry.
POSITION PositionOf(std::size_t index) {
    return reinterpret_cast<POSITION>(static_cast<std::uintptr_t>(index) + 1);
}

std::size_t IndexOf(POSITION pos) {
    return static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(pos)) - 1;
}

// A status word of the current module's string table; "" when it lacks the text.
const char* Word(UINT id) {
    const char* text = AfxLoadResourceString(AfxGetResourceHandle(), id);
    return text ? text : "";
}

// Room for a status word or " and" with what follows it; a longer word is cut.
constexpr std::size_t kTailRoom = 64;

// `word` followed by `end` into `out` (kTailRoom bytes); the length.
std::size_t Tail(char* out, const char* word, const char* end) {
    const std::size_t endSize = std::strlen(end);
    const std::size_t wordSize = std::min(std::strlen(word), kTailRoom - endSize);
    std::memcpy(out, word, wordSize);
    std::memcpy(out + wordSize, end, endSize);
    return wordSize + endSize;
}

}  // namespace

CValidationItem::CValidationItem() : m_text(NoText()), m_lines(NoLines()) {}

CValidationItem::CValidationItem(int kind, int verdict, const CString& text,
                                 const CStringArray& lines)
    : m_kind(kind), m_verdict(verdict), m_text(text), m_lines(lines) {}

CValidationMessageBuffer::CValidationMessageBuffer() : m_pImpl(std::make_unique<Impl>()) {}

CValidationMessageBuffer::~CValidationMessageBuffer() {
    ClearBuffer();
}

void CValidationMessageBuffer::Impl::Append(int kind, int verdict, const CString& text) {
    if (items.capacity() == 0) items.reserve(kFirstRoom);
    items.emplace_back(kind, verdict, text, NoLines());
    // A header ends in ": " and a line end; a message starts with a tab and ends in its status.
    const std::size_t length = static_cast<std::size_t>(text.GetLength());
    if (kind == CValidationItem::kHeader) {
        textBytes += length + 3;
    } else {
        // A message that is the very first text gets no tab.
        textBytes += length + (textBytes > 0 ? 1 : 0);
        ++(verdict == 1 ? okEnds : invalidEnds);
    }
}

void CValidationMessageBuffer::Impl::AppendLines(int verdict, const CStringArray& lines) {
    if (items.capacity() == 0) items.reserve(kFirstRoom);
    items.emplace_back(CValidationItem::kLines, verdict, NoText(), lines);
    // Each line starts with a tab; all but the last end in " and", the last in its status.
    const int n = lines.GetSize();
    for (int i = 0; i < n; ++i) textBytes += static_cast<std::size_t>(lines[i].GetLength()) + 1;
    if (n > 0) {
        andEnds += static_cast<std::size_t>(n - 1);
        ++(verdict == 1 ? okEnds : invalidEnds);
    }
}

void CValidationMessageBuffer::Impl::BeginSection(const VqSection& section) {
    const int from = static_cast<int>(items.size());
    // A section begun where the last one began, before any entry of it, replaces it.
    if (markCount > 0 && marks[markCount - 1].from == from) {
        marks[markCount - 1].section = section;
        return;
    }
    if (markCount < kMarks) marks[markCount++] = Mark{from, section};
}

VqSection CValidationMessageBuffer::Impl::SectionOf(int index) const {
    for (int i = markCount; i-- > 0;)
        if (marks[i].from <= index) return marks[i].section;
    return VqSection();
}

void CValidationMessageBuffer::Impl::Clear() {
    markCount = 0;
    items.clear();
    for (int i = 0; i < sharedCount; ++i) shared[i].reset();
    sharedCount = 0;
    own.clear();
    textBytes = okEnds = invalidEnds = andEnds = 0;
}

// The public calls copy their texts into texts of the entry's own.
void CValidationMessageBuffer::AddHeader(const CString& header) {
    auto text = std::make_shared<const CString>(header);
    m_pImpl->own.push_back(text);
    m_pImpl->Append(CValidationItem::kHeader, 0, *text);
}

void CValidationMessageBuffer::AddValidationMessage(int verdict, const CString& message) {
    auto text = std::make_shared<const CString>(message);
    m_pImpl->own.push_back(text);
    m_pImpl->Append(CValidationItem::kMessage, verdict, *text);
}

void CValidationMessageBuffer::AddValidationMessage(int verdict, CStringArray& lines) {
    auto copy = std::make_shared<CStringArray>();
    copy->Copy(lines);
    m_pImpl->own.push_back(copy);
    m_pImpl->AppendLines(verdict, *copy);
}

void CValidationMessageBuffer::SetFound(const CString& found) {
    std::vector<CValidationItem>& items = m_pImpl->items;
    if (items.empty() || items.back().m_kind == CValidationItem::kHeader) return;
    items.back().m_found = found;
}

void CValidationMessageBuffer::ClearBuffer() {
    m_pImpl->Clear();
}

int CValidationMessageBuffer::GetCount() const {
    return static_cast<int>(m_pImpl->items.size());
}

POSITION CValidationMessageBuffer::GetHeadPosition() const {
    return m_pImpl->items.empty() ? nullptr : PositionOf(0);
}

const CValidationItem* CValidationMessageBuffer::GetNext(POSITION& pos) const {
    const std::size_t index = IndexOf(pos);
    const std::vector<CValidationItem>& items = m_pImpl->items;
    pos = index + 1 < items.size() ? PositionOf(index + 1) : nullptr;
    return &items[index];
}

HINSTANCE CValidationMessageBuffer::_SetResourceHandle(HINSTANCE module) {
    HINSTANCE previous = AfxGetResourceHandle();
    AfxSetResourceHandle(module);
    return previous;
}

CString CValidationMessageBuffer::GetBufferAsText() {
    HINSTANCE previous = _SetResourceHandle(VqGetComponentResourceHandle());
    // Restore the caller's module on every way out.
    struct Restore {
        CValidationMessageBuffer* self;
        HINSTANCE module;
        ~Restore() { self->_SetResourceHandle(module); }
    } restore{this, previous};

    // What follows a message's text: the status word, two blanks and the line end; what follows
    // a line that another line follows: " and", a blank and the line end.
    char okTail[kTailRoom], invalidTail[kTailRoom], andTail[kTailRoom];
    const std::size_t okSize = Tail(okTail, Word(IDS_STATUS_OK), "  \n");
    const std::size_t invalidSize = Tail(invalidTail, Word(IDS_STATUS_INVALID), "  \n");
    const std::size_t andSize = Tail(andTail, Word(IDS_AND), " \n");

    // The size is known from the totals kept while entries were added: the text is assembled
    // once, into a string of its exact size.
    const Impl& in = *m_pImpl;
    const std::size_t size =
        in.textBytes + in.okEnds * okSize + in.invalidEnds * invalidSize + in.andEnds * andSize;
    std::string text(size, '\0');
    char* out = &text[0];
    auto put = [&out](const char* part, std::size_t n) {
        std::memcpy(out, part, n);
        out += n;
    };
    for (const CValidationItem& item : in.items) {
        const bool ok = item.m_verdict == 1;
        switch (item.m_kind) {
            case CValidationItem::kHeader:
                put(item.m_text.str().data(), item.m_text.str().size());
                put(": \n", 3);
                break;
            case CValidationItem::kMessage:
                // A message that is the very first text gets no tab.
                if (out != text.data()) *out++ = '\t';
                put(item.m_text.str().data(), item.m_text.str().size());
                put(ok ? okTail : invalidTail, ok ? okSize : invalidSize);
                break;
            case CValidationItem::kLines: {
                const int n = item.m_lines.GetSize();
                const CString* lines = item.m_lines.GetData();
                for (int i = 0; i < n; ++i) {
                    *out++ = '\t';
                    put(lines[i].str().data(), lines[i].str().size());
                    if (i + 1 < n)
                        put(andTail, andSize);
                    else
                        put(ok ? okTail : invalidTail, ok ? okSize : invalidSize);
                }
                break;
            }
            default:
                break;
        }
    }
    return CString(std::move(text));
}
