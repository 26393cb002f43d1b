#include "content/items/ItemTemplates.h"

#include "content/items/ContentShapes.h"

#include "game/items/IntDataModule.h"
#include "game/items/Item.h"

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/TemplateRegistry.h"

namespace content {

namespace {

enum class Shape { Sphere, Box };

/// How one catalogue item looks and what identifies it. A sphere uses size.x as its radius.
struct ItemLook {
    const char* resource;
    const char* id;
    const char* shownName;
    Shape shape;
    engine::Vector3 size;
    engine::Color colour;
    // Whole dollars of a money piece; 0 for goods.
    int value = 0;
};

// Ids are fixed: the saved progress keeps ownership by them, and the settings name them.
constexpr ItemLook Apple{"items/Apple",
                         "797e76ab-565a-4cdb-9464-16bb7f8558a3",
                         "Apple",
                         Shape::Sphere,
                         {0.3f, 0.0f, 0.0f},
                         {0.85f, 0.1f, 0.1f, 1.0f}};
constexpr ItemLook Orange{"items/Orange",
                          "d1e61c1c-4755-4b39-af2d-80f5225ceb47",
                          "Orange",
                          Shape::Sphere,
                          {0.32f, 0.0f, 0.0f},
                          {1.0f, 0.55f, 0.0f, 1.0f}};
constexpr ItemLook Pear{"items/Pear",
                        "53b3d601-5e16-4a27-8867-aba9c4d32b6a",
                        "Pear",
                        Shape::Sphere,
                        {0.3f, 0.0f, 0.0f},
                        {0.7f, 0.85f, 0.2f, 1.0f}};
constexpr ItemLook Lemon{"items/Lemon",
                         "5386b684-1fe9-44f8-a18b-c7d2b913e4bb",
                         "Lemon",
                         Shape::Sphere,
                         {0.26f, 0.0f, 0.0f},
                         {1.0f, 0.93f, 0.2f, 1.0f}};
constexpr ItemLook Banana{"items/Banana",
                          "de8b0d9b-cc5e-4b2d-8416-23659887e8db",
                          "Banana",
                          Shape::Box,
                          {0.75f, 0.2f, 0.22f},
                          {1.0f, 0.88f, 0.3f, 1.0f}};
constexpr ItemLook Tomato{"items/Tomato",
                          "158eef88-aaca-46e8-920e-2512cedda3a8",
                          "Tomato",
                          Shape::Sphere,
                          {0.28f, 0.0f, 0.0f},
                          {0.95f, 0.2f, 0.15f, 1.0f}};
constexpr ItemLook Carrot{"items/Carrot",
                          "b88a1f03-692f-4751-8d8f-6438acb38c68",
                          "Carrot",
                          Shape::Box,
                          {0.16f, 0.16f, 0.7f},
                          {1.0f, 0.45f, 0.05f, 1.0f}};
constexpr ItemLook Cucumber{"items/Cucumber",     "d908eb84-e1eb-4aba-8f8f-50b14b088cec",
                            "Cucumber",           Shape::Box,
                            {0.22f, 0.22f, 0.8f}, {0.15f, 0.5f, 0.15f, 1.0f}};
constexpr ItemLook Eggplant{"items/Eggplant",    "54b40b29-3491-40dd-a242-af47130fac44",
                            "Eggplant",          Shape::Sphere,
                            {0.33f, 0.0f, 0.0f}, {0.4f, 0.1f, 0.5f, 1.0f}};
constexpr ItemLook Bread{"items/Bread",
                         "e8e1430c-7884-48c6-9d07-095ebcda9a27",
                         "Bread",
                         Shape::Box,
                         {0.7f, 0.35f, 0.4f},
                         {0.8f, 0.6f, 0.35f, 1.0f}};
constexpr ItemLook Cheese{"items/Cheese",     "869cc2dd-19e6-4bba-9139-aaef18cffb6f",
                          "Cheese",           Shape::Box,
                          {0.5f, 0.3f, 0.4f}, {1.0f, 0.85f, 0.3f, 1.0f}};
constexpr ItemLook Milk{"items/Milk",
                        "b4e6082f-81bc-47a9-9c89-557a0ab1a57e",
                        "Milk",
                        Shape::Box,
                        {0.35f, 0.6f, 0.35f},
                        {0.95f, 0.95f, 0.95f, 1.0f}};
constexpr ItemLook Egg{"items/Egg",
                       "3c836b01-8f84-4dbb-8cd5-36557f397857",
                       "Egg",
                       Shape::Sphere,
                       {0.22f, 0.0f, 0.0f},
                       {1.0f, 0.97f, 0.9f, 1.0f}};
// The till wants one piece of each id, so a value the change may need several times comes as
// several pieces: four ones, a five, a ten and four twenties pay any change below 100.
constexpr engine::Vector3 CoinSize{0.5f, 0.08f, 0.5f};
constexpr engine::Vector3 NoteSize{0.9f, 0.04f, 0.45f};
constexpr engine::Color CoinColour{0.85f, 0.75f, 0.3f, 1.0f};
constexpr engine::Color FiveColour{0.55f, 0.75f, 0.55f, 1.0f};
constexpr engine::Color TenColour{0.45f, 0.65f, 0.85f, 1.0f};
constexpr engine::Color TwentyColour{0.85f, 0.5f, 0.45f, 1.0f};
constexpr ItemLook Coin1{"items/Coin1",
                         "6e4a21d3-fabe-4f44-b163-9d908bd8e10b",
                         "1 dollar",
                         Shape::Box,
                         CoinSize,
                         CoinColour,
                         1};
constexpr ItemLook Coin1b{"items/Coin1b",
                          "eefb996a-8e38-4c51-913c-a50bbae3f45d",
                          "1 dollar",
                          Shape::Box,
                          CoinSize,
                          CoinColour,
                          1};
constexpr ItemLook Coin1c{"items/Coin1c",
                          "2a76d5eb-03e2-4372-b6b1-77d2219956ff",
                          "1 dollar",
                          Shape::Box,
                          CoinSize,
                          CoinColour,
                          1};
constexpr ItemLook Coin1d{"items/Coin1d",
                          "0265bf46-db0b-4282-9b8d-43f40baa086f",
                          "1 dollar",
                          Shape::Box,
                          CoinSize,
                          CoinColour,
                          1};
constexpr ItemLook Note5{"items/Note5",
                         "d137cd3b-3077-407d-a9bc-c24cabb2b037",
                         "5 dollars",
                         Shape::Box,
                         NoteSize,
                         FiveColour,
                         5};
constexpr ItemLook Note10{"items/Note10",
                          "d7be0a6a-116d-4c27-a8cb-e0ed084cd1ec",
                          "10 dollars",
                          Shape::Box,
                          NoteSize,
                          TenColour,
                          10};
constexpr ItemLook Note20{"items/Note20",
                          "ba835a84-44aa-40be-81e9-ba67cdf38ddb",
                          "20 dollars",
                          Shape::Box,
                          NoteSize,
                          TwentyColour,
                          20};
constexpr ItemLook Note20b{"items/Note20b",
                           "335e347e-8cb5-454c-a68f-031fb500d075",
                           "20 dollars",
                           Shape::Box,
                           NoteSize,
                           TwentyColour,
                           20};
constexpr ItemLook Note20c{"items/Note20c",
                           "5fde0f1f-69ca-46db-bbd8-e9aeb5c96f78",
                           "20 dollars",
                           Shape::Box,
                           NoteSize,
                           TwentyColour,
                           20};
constexpr ItemLook Note20d{"items/Note20d",
                           "008b285b-de14-42f9-bc50-58f351fc2264",
                           "20 dollars",
                           Shape::Box,
                           NoteSize,
                           TwentyColour,
                           20};

// The root carries the collider, body, look and item: the module registry and the drag input
// read them from the item's own object.
template <const ItemLook& Look>
void BuildItem(engine::GameObject& root) {
    if (Look.shape == Shape::Sphere) {
        root.AddComponent<engine::SphereCollider>(engine::Vector3::zero(), Look.size.x);
        Dress(root, MakeSphereMesh(Look.shownName, Look.size.x), Look.colour);
    } else {
        root.AddComponent<engine::BoxCollider>(engine::Vector3::zero(), Look.size);
        Dress(root, MakeBoxMesh(Look.shownName, Look.size), Look.colour);
    }
    engine::Rigidbody& body = root.AddComponent<engine::Rigidbody>();
    body.SetDrag(0.5f);
    body.SetAngularDrag(0.5f);
    Item& item = root.AddComponent<Item>();
    item.SetIdText(Look.id);
    item.SetItemName(Look.shownName);
    item.SetRigidbody(&body);
    item.SetRenderer(root.GetComponent<engine::MeshRenderer>());
    if (Look.value > 0) {
        root.AddComponent<IntDataModule>().SetAuthoredData(Look.value);
    }
}

template <const ItemLook& Look>
void Register() {
    engine::TemplateRegistry::Register(Look.resource, &BuildItem<Look>);
}

}  // namespace

void RegisterItemTemplates() {
    Register<Apple>();
    Register<Orange>();
    Register<Pear>();
    Register<Lemon>();
    Register<Banana>();
    Register<Tomato>();
    Register<Carrot>();
    Register<Cucumber>();
    Register<Eggplant>();
    Register<Bread>();
    Register<Cheese>();
    Register<Milk>();
    Register<Egg>();
    Register<Coin1>();
    Register<Coin1b>();
    Register<Coin1c>();
    Register<Coin1d>();
    Register<Note5>();
    Register<Note10>();
    Register<Note20>();
    Register<Note20b>();
    Register<Note20c>();
    Register<Note20d>();
}

}  // namespace content
