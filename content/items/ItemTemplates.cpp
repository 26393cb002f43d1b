/*
 * Turns one constant table of goods, sweets and money into item templates. Each row holds the
 * shape, colour and identity of an item plus optional traits, and a single builder reads the row
 * and adds a data module only for the traits it has. Adding an item is thus a matter of adding a
 * row, while a new trait needs a field in the row type and a branch in the builder. Registration
 * hands over builders that refer back to the rows.
 */
#include "content/items/ItemTemplates.h"

#include "content/items/ContentShapes.h"

#include "game/items/ColorDataModule.h"
#include "game/items/IntDataModule.h"
#include "game/items/Item.h"
#include "game/items/SizeDataModule.h"
#include "game/items/SpoiledItemDataModule.h"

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

using engine::Color;
using engine::Vector3;

/// A sphere of `size.x` radius, or a box of that size, around the item's origin.
struct ItemShape {
    // Decides how `size` is read, so the two must be set together; the Sphere and Box helpers
    // below do that.
    enum class Kind { Sphere, Box };
    Kind kind = Kind::Sphere;
    // Only x counts for a sphere; a box uses all three as full edge lengths.
    Vector3 size;
};

// The radius travels in x. The zeros in y and z are not read for a sphere.
constexpr ItemShape Sphere(float radius) {
    return {ItemShape::Kind::Sphere, {radius, 0.0f, 0.0f}};
}

// Takes full edges, so Box({0.7f, 0.35f, 0.4f}) reaches 0.35 to either side of the origin along x.
constexpr ItemShape Box(Vector3 size) {
    return {ItemShape::Kind::Box, size};
}

/// How one catalogue item looks and what identifies it.
struct ItemLook {
    // Registry key of the template. Another row's `spoiled` may name it, so renaming one means
    // changing both strings.
    const char* resource = "";
    // Fixed: the saved progress keeps ownership by it, and the settings name it.
    const char* id = "";
    // Also used as the mesh name. It need not be unique: the four coins share "1 dollar" and
    // differ by resource and id.
    const char* shownName = "";
    ItemShape shape;
    // Tints the mesh and, for an item that blends, is the colour put in its colour module too.
    Color colour;
    // Whole dollars of a money piece; 0 for goods.
    int value = 0;
    // The blender takes it and mixes its colour into the juice.
    bool blends = false;
    // Resource of the spoiled variant, when the item can spoil.
    const char* spoiled = nullptr;
    // Size-based tables spawn more copies of smaller items.
    bool hasSize = false;
    // Read only when hasSize is set, so a plain row's Default never reaches a module.
    ItemSizeClass size = ItemSizeClass::Default;
};

// Sets hasSize for every sweet. That matters for the chocolate bar: its class is Default, the same
// as an unset field, yet it still gets a size module, which a plain row such as Bread does not.
// Being constexpr, the helper can be used inside the constant table.
constexpr ItemLook Candy(const char* resource, const char* id, const char* shownName,
                         ItemShape shape, Color colour, ItemSizeClass size) {
    return {.resource = resource,
            .id = id,
            .shownName = shownName,
            .shape = shape,
            .colour = colour,
            .hasSize = true,
            .size = size};
}

// The till wants one piece of each id, so a value the change may need several times comes as
// several pieces: four ones, a five, a ten and four twenties pay any change below 100.
constexpr Vector3 CoinSize{0.5f, 0.08f, 0.5f};
// All notes share this box, so the colours below are what tells a five, a ten and a twenty apart
// by sight.
constexpr Vector3 NoteSize{0.9f, 0.04f, 0.45f};
constexpr Color CoinColour{0.85f, 0.75f, 0.3f, 1.0f};
constexpr Color FiveColour{0.55f, 0.75f, 0.55f, 1.0f};
constexpr Color TenColour{0.45f, 0.65f, 0.85f, 1.0f};
constexpr Color TwentyColour{0.85f, 0.5f, 0.45f, 1.0f};

// The registered builders refer to these rows, so the array needs static lifetime. Every `spoiled`
// string must match the resource of another row here, and each spoiled row repeats the shape of
// its fresh one: bread and mouldy bread are both 0.7 by 0.35 by 0.4. The money rows add up to 99:
// 4 x 1 + 5 + 10 + 4 x 20. Change of 87, for example, takes four twenties, the five and two ones;
// 99 takes every piece.
constexpr ItemLook Looks[] = {
    {.resource = "items/Apple",
     .id = "797e76ab-565a-4cdb-9464-16bb7f8558a3",
     .shownName = "Apple",
     .shape = Sphere(0.3f),
     .colour = {0.85f, 0.1f, 0.1f, 1.0f},
     .blends = true,
     .spoiled = "items/RottenApple"},
    {.resource = "items/Orange",
     .id = "d1e61c1c-4755-4b39-af2d-80f5225ceb47",
     .shownName = "Orange",
     .shape = Sphere(0.32f),
     .colour = {1.0f, 0.55f, 0.0f, 1.0f},
     .blends = true,
     .spoiled = "items/RottenOrange"},
    {.resource = "items/Pear",
     .id = "53b3d601-5e16-4a27-8867-aba9c4d32b6a",
     .shownName = "Pear",
     .shape = Sphere(0.3f),
     .colour = {0.7f, 0.85f, 0.2f, 1.0f},
     .blends = true},
    {.resource = "items/Lemon",
     .id = "5386b684-1fe9-44f8-a18b-c7d2b913e4bb",
     .shownName = "Lemon",
     .shape = Sphere(0.26f),
     .colour = {1.0f, 0.93f, 0.2f, 1.0f},
     .blends = true},
    {.resource = "items/Banana",
     .id = "de8b0d9b-cc5e-4b2d-8416-23659887e8db",
     .shownName = "Banana",
     .shape = Box({0.75f, 0.2f, 0.22f}),
     .colour = {1.0f, 0.88f, 0.3f, 1.0f},
     .blends = true},
    {.resource = "items/Tomato",
     .id = "158eef88-aaca-46e8-920e-2512cedda3a8",
     .shownName = "Tomato",
     .shape = Sphere(0.28f),
     .colour = {0.95f, 0.2f, 0.15f, 1.0f},
     .spoiled = "items/RottenTomato"},
    {.resource = "items/Carrot",
     .id = "b88a1f03-692f-4751-8d8f-6438acb38c68",
     .shownName = "Carrot",
     .shape = Box({0.16f, 0.16f, 0.7f}),
     .colour = {1.0f, 0.45f, 0.05f, 1.0f}},
    {.resource = "items/Cucumber",
     .id = "d908eb84-e1eb-4aba-8f8f-50b14b088cec",
     .shownName = "Cucumber",
     .shape = Box({0.22f, 0.22f, 0.8f}),
     .colour = {0.15f, 0.5f, 0.15f, 1.0f}},
    {.resource = "items/Eggplant",
     .id = "54b40b29-3491-40dd-a242-af47130fac44",
     .shownName = "Eggplant",
     .shape = Sphere(0.33f),
     .colour = {0.4f, 0.1f, 0.5f, 1.0f}},
    {.resource = "items/Bread",
     .id = "e8e1430c-7884-48c6-9d07-095ebcda9a27",
     .shownName = "Bread",
     .shape = Box({0.7f, 0.35f, 0.4f}),
     .colour = {0.8f, 0.6f, 0.35f, 1.0f},
     .spoiled = "items/MouldyBread"},
    {.resource = "items/Cheese",
     .id = "869cc2dd-19e6-4bba-9139-aaef18cffb6f",
     .shownName = "Cheese",
     .shape = Box({0.5f, 0.3f, 0.4f}),
     .colour = {1.0f, 0.85f, 0.3f, 1.0f}},
    {.resource = "items/Milk",
     .id = "b4e6082f-81bc-47a9-9c89-557a0ab1a57e",
     .shownName = "Milk",
     .shape = Box({0.35f, 0.6f, 0.35f}),
     .colour = {0.95f, 0.95f, 0.95f, 1.0f}},
    {.resource = "items/Egg",
     .id = "3c836b01-8f84-4dbb-8cd5-36557f397857",
     .shownName = "Egg",
     .shape = Sphere(0.22f),
     .colour = {1.0f, 0.97f, 0.9f, 1.0f}},
    // Spoiled variants: not in the catalogue's categories, so never drawn or sold themselves.
    {.resource = "items/RottenApple",
     .id = "60e2265d-2f8a-4198-b95c-d98c96bedf9c",
     .shownName = "Rotten apple",
     .shape = Sphere(0.3f),
     .colour = {0.45f, 0.3f, 0.15f, 1.0f}},
    {.resource = "items/RottenOrange",
     .id = "d9cc44cd-3bde-4a48-ad99-272dc815c3fd",
     .shownName = "Rotten orange",
     .shape = Sphere(0.32f),
     .colour = {0.45f, 0.5f, 0.2f, 1.0f}},
    {.resource = "items/RottenTomato",
     .id = "f5229fc1-5cde-4d58-b1da-b7ea61207570",
     .shownName = "Rotten tomato",
     .shape = Sphere(0.28f),
     .colour = {0.4f, 0.2f, 0.2f, 1.0f}},
    {.resource = "items/MouldyBread",
     .id = "7f5a964a-e392-4bad-9a99-8f968a3b4b5b",
     .shownName = "Mouldy bread",
     .shape = Box({0.7f, 0.35f, 0.4f}),
     .colour = {0.4f, 0.55f, 0.35f, 1.0f}},
    Candy("items/Lollipop", "350f7578-4e6b-4333-84f9-9fa589179858", "Lollipop", Sphere(0.22f),
          {0.95f, 0.3f, 0.6f, 1.0f}, ItemSizeClass::Small),
    Candy("items/Gumdrop", "05c2d344-6cc2-48ff-9ae3-4cd923c14296", "Gumdrop", Sphere(0.16f),
          {0.3f, 0.8f, 0.3f, 1.0f}, ItemSizeClass::Tiny),
    Candy("items/Caramel", "1b393ede-df11-4f1f-945f-eec86fb342a9", "Caramel",
          Box({0.3f, 0.16f, 0.3f}), {0.8f, 0.55f, 0.2f, 1.0f}, ItemSizeClass::Tiny),
    Candy("items/Chocolate", "881c5c64-f354-45d3-ba9f-e54d91242683", "Chocolate bar",
          Box({0.6f, 0.12f, 0.3f}), {0.4f, 0.22f, 0.1f, 1.0f}, ItemSizeClass::Default),
    Candy("items/Jellybean", "7218fb15-a314-430f-a017-7d1407176de0", "Jellybean", Sphere(0.15f),
          {0.9f, 0.2f, 0.2f, 1.0f}, ItemSizeClass::Tiny),
    Candy("items/Marshmallow", "c6536fe4-462c-4417-be21-3705dea4e7e2", "Marshmallow",
          Box({0.3f, 0.3f, 0.3f}), {0.98f, 0.9f, 0.95f, 1.0f}, ItemSizeClass::Small),
    {.resource = "items/Coin1",
     .id = "6e4a21d3-fabe-4f44-b163-9d908bd8e10b",
     .shownName = "1 dollar",
     .shape = Box(CoinSize),
     .colour = CoinColour,
     .value = 1},
    {.resource = "items/Coin1b",
     .id = "eefb996a-8e38-4c51-913c-a50bbae3f45d",
     .shownName = "1 dollar",
     .shape = Box(CoinSize),
     .colour = CoinColour,
     .value = 1},
    {.resource = "items/Coin1c",
     .id = "2a76d5eb-03e2-4372-b6b1-77d2219956ff",
     .shownName = "1 dollar",
     .shape = Box(CoinSize),
     .colour = CoinColour,
     .value = 1},
    {.resource = "items/Coin1d",
     .id = "0265bf46-db0b-4282-9b8d-43f40baa086f",
     .shownName = "1 dollar",
     .shape = Box(CoinSize),
     .colour = CoinColour,
     .value = 1},
    {.resource = "items/Note5",
     .id = "d137cd3b-3077-407d-a9bc-c24cabb2b037",
     .shownName = "5 dollars",
     .shape = Box(NoteSize),
     .colour = FiveColour,
     .value = 5},
    {.resource = "items/Note10",
     .id = "d7be0a6a-116d-4c27-a8cb-e0ed084cd1ec",
     .shownName = "10 dollars",
     .shape = Box(NoteSize),
     .colour = TenColour,
     .value = 10},
    {.resource = "items/Note20",
     .id = "ba835a84-44aa-40be-81e9-ba67cdf38ddb",
     .shownName = "20 dollars",
     .shape = Box(NoteSize),
     .colour = TwentyColour,
     .value = 20},
    {.resource = "items/Note20b",
     .id = "335e347e-8cb5-454c-a68f-031fb500d075",
     .shownName = "20 dollars",
     .shape = Box(NoteSize),
     .colour = TwentyColour,
     .value = 20},
    {.resource = "items/Note20c",
     .id = "5fde0f1f-69ca-46db-bbd8-e9aeb5c96f78",
     .shownName = "20 dollars",
     .shape = Box(NoteSize),
     .colour = TwentyColour,
     .value = 20},
    {.resource = "items/Note20d",
     .id = "008b285b-de14-42f9-bc50-58f351fc2264",
     .shownName = "20 dollars",
     .shape = Box(NoteSize),
     .colour = TwentyColour,
     .value = 20},
};

// The root carries the collider, body, look and item: the module registry and the drag input
// read them from the item's own object.
void BuildItem(engine::GameObject& root, const ItemLook& look) {
    // Meaningful only in the sphere branch; for a box this is just its width and goes unused.
    const float radius = look.shape.size.x;
    if (look.shape.kind == ItemShape::Kind::Sphere) {
        // Collider and mesh take the same radius, so what can be touched matches what is seen. The
        // box branch keeps the same rule with its size.
        root.AddComponent<engine::SphereCollider>(Vector3::zero(), radius);
        Dress(root, MakeSphereMesh(look.shownName, radius), look.colour);
    } else {
        root.AddComponent<engine::BoxCollider>(Vector3::zero(), look.shape.size);
        Dress(root, MakeBoxMesh(look.shownName, look.shape.size), look.colour);
    }
    // Gravity and the kinematic flag are left at the engine's defaults here; only the damping is
    // set.
    engine::Rigidbody& body = root.AddComponent<engine::Rigidbody>();
    // Linear and angular damping make a pushed or rolling item lose speed by itself, which matters
    // most for the spheres.
    body.SetDrag(0.5f);
    body.SetAngularDrag(0.5f);
    Item& item = root.AddComponent<Item>();
    item.SetIdText(look.id);
    item.SetItemName(look.shownName);
    // The item keeps a pointer to the body, so the body has to be added first.
    item.SetRigidbody(&body);
    // Either branch above has called Dress by now, so there is a renderer to find.
    item.SetRenderer(root.GetComponent<engine::MeshRenderer>());
    // Zero marks goods, so the module's presence alone tells money from the rest. Coin1 gets a
    // module holding 1; an apple gets none.
    if (look.value > 0) {
        root.AddComponent<IntDataModule>().SetAuthoredData(look.value);
    }
    if (look.blends) {
        // The module gets the very colour the mesh shows, so recolouring a fruit changes what it
        // brings to the juice as well.
        root.AddComponent<ColorDataModule>().SetAuthoredData(look.colour);
    }
    // The null test must come before the string is built, since making a std::string from a null
    // pointer is undefined behaviour.
    if (look.spoiled != nullptr) {
        // The link is made from a resource name, not from an object, so the fresh item's row may
        // stand before the spoiled one in the table.
        root.AddComponent<SpoiledItemDataModule>().SetAuthoredData(
            TemplateLink<Item>(std::string(look.spoiled)));
    }
    // Tests the flag rather than the class, because Default is a valid class for a sweet.
    if (look.hasSize) {
        root.AddComponent<SizeDataModule>().SetAuthoredData(look.size);
    }
}

}  // namespace

// Goes through the table in order and registers one builder per row; a new row needs no change
// here.
void RegisterItemTemplates() {
    for (const ItemLook& look : Looks) {
        // `look` is a reference to a static row and is captured as such, so the builder can run
        // long after this loop has ended.
        engine::TemplateRegistry::Register(
            look.resource, [&look](engine::GameObject& root) { BuildItem(root, look); });
    }
}

}  // namespace content
