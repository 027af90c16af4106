// The texts of a request that do not depend on the file: made once per request and language
// module, and shared with the buffers that show them.
#pragma once

#include <memory>
#include <utility>

#include "core/ComponentResources.h"

namespace vq::detail {

/// One request's set of prepared texts (a struct `Texts`). It is made on first use with the
/// component's resource module current, and made again after Reset (a setter changed the
/// request) or when another module has become the component's (another language). A buffer
/// keeps the set it shows alive, so a set made again never changes a buffer already filled.
/// Resource modules live as long as the process, so a module handle names one language for good.
template <typename Texts>
class PreparedTexts {
public:
    /// The texts for the component's module; `make(Texts&)` fills a new set when needed.
    template <typename Make>
    const std::shared_ptr<const Texts>& Get(Make make) {
        const HINSTANCE module = VqGetComponentResourceHandle();
        if (!m_texts || m_module != module) {
            CVqResourceSwitch scope(module);
            auto texts = std::make_shared<Texts>();
            make(*texts);
            m_texts = std::move(texts);
            m_module = module;
        }
        return m_texts;
    }
    /// Forgets the texts; the next Get makes them afresh.
    void Reset() { m_texts.reset(); }

private:
    std::shared_ptr<const Texts> m_texts;
    HINSTANCE m_module = nullptr;
};

}  // namespace vq::detail
