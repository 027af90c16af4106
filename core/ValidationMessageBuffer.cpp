// CValidationMessageBuffer: the ordered headers and verdict-bearing messages of one validation run.
#include "core/ValidationMessageBuffer.h"

#include <memory>

#include "core/ComponentResources.h"
#include "core/StringIds.h"
#include "platform/ResourceModule.h"

IMPLEMENT_DYNAMIC(CValidationItem, CObject)

CValidationMessageBuffer::CValidationMessageBuffer() = default;

CValidationMessageBuffer::~CValidationMessageBuffer() {
    ClearBuffer();
}

void CValidationMessageBuffer::_Append(CValidationItem* item) {
    // The item is owned by the buffer only once it is in the list; a failed append frees it.
    std::unique_ptr<CValidationItem> guard(item);
    m_items.AddTail(item);
    guard.release();
}

void CValidationMessageBuffer::AddHeader(const CString& header) {
    auto item = std::make_unique<CValidationItem>();
    item->m_kind = CValidationItem::kHeader;
    item->m_text = header;
    _Append(item.release());
}

void CValidationMessageBuffer::AddValidationMessage(int verdict, const CString& message) {
    auto item = std::make_unique<CValidationItem>();
    item->m_kind = CValidationItem::kMessage;
    item->m_text = message;
    item->m_verdict = verdict;
    _Append(item.release());
}

void CValidationMessageBuffer::AddValidationMessage(int verdict, CStringArray& lines) {
    auto item = std::make_unique<CValidationItem>();
    item->m_kind = CValidationItem::kLines;
    item->m_lines.Copy(lines);
    item->m_verdict = verdict;
    _Append(item.release());
}

void CValidationMessageBuffer::ClearBuffer() {
    while (!m_items.IsEmpty()) delete m_items.RemoveHead();
}

int CValidationMessageBuffer::GetCount() const {
    return m_items.GetCount();
}

const CValidationItem* CValidationMessageBuffer::GetNext(POSITION& pos) const {
    return static_cast<const CValidationItem*>(m_items.GetNext(pos));
}

HINSTANCE CValidationMessageBuffer::_SetResourceHandle(HINSTANCE module) {
    HINSTANCE previous = AfxGetResourceHandle();
    AfxSetResourceHandle(module);
    return previous;
}

CString CValidationMessageBuffer::GetBufferAsText() {
    CString result;
    HINSTANCE previous = _SetResourceHandle(VqGetComponentResourceHandle());
    // Restore the caller's module on every way out.
    struct Restore {
        CValidationMessageBuffer* self;
        HINSTANCE module;
        ~Restore() { self->_SetResourceHandle(module); }
    } restore{this, previous};

    CString ok, invalid, andWord;
    ok.LoadString(IDS_STATUS_OK);
    invalid.LoadString(IDS_STATUS_INVALID);
    andWord.LoadString(IDS_AND);

    for (POSITION pos = m_items.GetHeadPosition(); pos;) {
        const CValidationItem* item = GetNext(pos);
        const CString& status = item->m_verdict == 1 ? ok : invalid;
        switch (item->m_kind) {
            case CValidationItem::kHeader:
                result += item->m_text;
                result += ": \n";
                break;
            case CValidationItem::kMessage:
                if (!result.IsEmpty()) result += "\t";
                result += item->m_text;
                result += status;
                result += "  \n";
                break;
            case CValidationItem::kLines: {
                const int n = item->m_lines.GetSize();
                for (int i = 0; i < n; ++i) {
                    result += "\t";
                    result += item->m_lines[i];
                    if (i + 1 < n) {
                        result += andWord;
                        result += " \n";
                    } else {
                        result += status;
                        result += "  \n";
                    }
                }
                break;
            }
            default:
                break;
        }
    }
    return result;
}
