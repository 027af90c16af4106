// Run-time class information: class names, IsKindOf along the hierarchy, dynamic creation.
#include <gtest/gtest.h>

#include <memory>

#include "platform/CObject.h"

namespace {

// DECLARE_DYNAMIC gives class information without a creator, while the DYNCREATE classes below can
// also be created by CreateObject.
class CShape : public CObject {
    DECLARE_DYNAMIC(CShape)
};
IMPLEMENT_DYNAMIC(CShape, CObject)

class CCircle : public CShape {
    DECLARE_DYNCREATE(CCircle)
};
IMPLEMENT_DYNCREATE(CCircle, CShape)

class CSquare : public CShape {
    DECLARE_DYNCREATE(CSquare)
};
IMPLEMENT_DYNCREATE(CSquare, CShape)

TEST(RuntimeClass, IsKindOfFollowsTheHierarchy) {
    CCircle circle;
    CShape shape;
    // Checking through a base reference shows the class comes from the actual object, not the
    // static type.
    const CObject& asObject = circle;
    struct Case {
        const CObject* object;
        const CRuntimeClass* cls;
        bool expected;
    } cases[] = {
        {&circle, RUNTIME_CLASS(CCircle), true}, {&circle, RUNTIME_CLASS(CShape), true},
        {&circle, RUNTIME_CLASS(CObject), true}, {&circle, RUNTIME_CLASS(CSquare), false},
        {&shape, RUNTIME_CLASS(CCircle), false}, {&shape, RUNTIME_CLASS(CShape), true},
        {&shape, RUNTIME_CLASS(CObject), true},  {&asObject, RUNTIME_CLASS(CCircle), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.object->IsKindOf(c.cls), c.expected)
            << c.object->GetRuntimeClass()->m_lpszClassName << " / " << c.cls->m_lpszClassName;
    }
    // A null class never matches.
    EXPECT_FALSE(circle.IsKindOf(nullptr));
    EXPECT_STREQ(asObject.GetRuntimeClass()->m_lpszClassName, "CCircle");
    EXPECT_EQ(RUNTIME_CLASS(CCircle)->m_pBaseClass, RUNTIME_CLASS(CShape));
    EXPECT_TRUE(RUNTIME_CLASS(CSquare)->IsDerivedFrom(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(RUNTIME_CLASS(CObject)->IsDerivedFrom(RUNTIME_CLASS(CShape)));
}

TEST(RuntimeClass, DynamicCreation) {
    // unique_ptr takes ownership of the created object so it is deleted at the end of the test.
    std::unique_ptr<CObject> made(RUNTIME_CLASS(CSquare)->CreateObject());
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CSquare)));
    EXPECT_FALSE(made->IsKindOf(RUNTIME_CLASS(CCircle)));
    // CShape is declared only dynamic, so its class information creates nothing and gives null.
    EXPECT_EQ(RUNTIME_CLASS(CShape)->CreateObject(), nullptr) << "not dynamically creatable";
}

}  // namespace
