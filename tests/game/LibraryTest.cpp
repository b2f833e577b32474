/*
 * Drives the library screen as a player would: a title screen is opened from an optional save
 * text, the library button is tapped, and the tests then read the panels, marks and cells that
 * result. Input goes through the fixture's own Tap and Press, which lay the UI out first, because
 * a headless run draws no frame to do it. What is unlocked or picked comes from the save text,
 * while the expected breaths come from the content store. The language preference is shared beyond
 * a single test, so the test that changes it also puts it back.
 */
#include "AudioTestSupport.h"
#include "TitleTestSupport.h"
#include "UiPress.h"

#include "engine/ContentStore.h"
#include "engine/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "game/data/RelicDataSO.h"
#include "game/save/Preferences.h"
#include "game/ui/breath/BreathContainer.h"
#include "game/ui/relic/RelicDisplayContainer.h"
#include "game/ui/title/library/BreathLibraryPanel.h"
#include "game/ui/title/library/BreathTypeMark.h"
#include "game/ui/title/library/LibraryPanel.h"
#include "game/ui/title/library/RelicLibraryPanel.h"

using engine::Key;
using namespace game;

namespace {

const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

struct LibraryTest : gametest::TitleFixture {
    gametest::RecordingAudioScope sound;

    // With no save text the title opens on a fresh save. The short run after the tap gives the
    // panel time to open and fill its lists before a test reads them.
    void OpenLibrary(const std::optional<std::string>& saveText = std::nullopt) {
        OpenTitle(saveText);
        Tap("TitleCanvas/titlePanel/libraryButton");
        Run(0.1);
    }
    LibraryPanel* Library() { return At("TitleCanvas/libraryPanel")->GetComponent<LibraryPanel>(); }
    BreathLibraryPanel* Breaths() { return BreathLibraryPanel::instance.Get(); }
    // Gives null when no live mark has the type. The callers dereference the result at once, so
    // they ask only for types that the panel lists.
    BreathTypeMark* Mark(BreathType type) {
        for (auto& m : Breaths()->breathTypeMarkList)
            if (m && m->breathTypeDataSO->thisBreathType == type) return m.Get();
        return nullptr;
    }
    // Keeps only the refs that still point at an object, in list order, so cells destroyed by a
    // redraw are neither counted nor dereferenced.
    template <class T>
    static std::vector<T*> Live(const std::vector<engine::Ref<T>>& list) {
        std::vector<T*> out;
        for (auto& r : list)
            if (r) out.push_back(r.Get());
        return out;
    }
    static std::string Text(const engine::ui::Text* t) { return t ? t->text : "<none>"; }
    static std::string Text(const engine::Ref<engine::ui::Text>& t) { return Text(t.Get()); }
    // The lists are laid out as a frame is drawn; headless runs draw nothing, so lay out first.
    void Press(Key key) {
        engine::ui::UiSystem::UpdateLayout(World());
        gametest::PressKey(scenario->Runner(), key);
    }
    // Declaring Tap in this struct hides every base function of that name, hence the qualified
    // call: without it the function would call itself for ever.
    void Tap(engine::GameObject* go) {
        engine::ui::UiSystem::UpdateLayout(World());
        TitleFixture::Tap(go);
    }
    // The path form must be declared here as well, and it goes through the overload above so that
    // taps by path are laid out first too.
    void Tap(const std::string& path) { Tap(At(path)); }
};

} // namespace

TEST_F(LibraryTest, FirstOpeningShowsTheWaterBreathsWithTheFiveStartingOnesKnown) {
    OpenLibrary();
    EXPECT_TRUE(At("TitleCanvas/libraryPanel")->ActiveInHierarchy());
    EXPECT_FALSE(At("TitleCanvas/titlePanel")->ActiveSelf());
    EXPECT_EQ(Library()->thisPanelType, LibraryPanel::PanelType::Breath);
    EXPECT_EQ(Library()->breathMarkImage->color, kWhite);
    EXPECT_EQ(Library()->relicMarkImage->color, kGrey);
    ASSERT_EQ(Breaths()->breathTypeMarkList.size(), 7u); // water to blood, in type order
    EXPECT_EQ(Mark(BreathType::Water)->containerImage->color, kWhite);
    EXPECT_EQ(Mark(BreathType::Lightning)->containerImage->color, kGrey);

    // Reading the expected names from the store keeps the test right when a water breath is added
    // or banned. The order matters, since the vectors are compared element by element.
    std::vector<std::string> expected; // every water breath that is not banned, in store order
    for (const auto& r : scenario->Content().LoadAll<UpgradeDataSO>(UpgradeDataSO::kFolder))
        if (!r->ban && r->thisUpgradeType == UpgradeType::Breath && r->thisBreathType == BreathType::Water)
            expected.push_back(r->name);
    std::vector<std::string> shown, known;
    for (BreathContainer* cell : Live(Breaths()->breathContainerList)) {
        shown.push_back(cell->upgradeDataSO->name);
        if (cell->unlocked)
            known.push_back(cell->upgradeDataSO->name);
        else
            EXPECT_EQ(Text(cell->contentText), "?????");
        // Locked cells are hidden only in their text: they must still be active in the list.
        EXPECT_TRUE(cell->gameObject()->ActiveInHierarchy());
    }
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(known, (std::vector<std::string>{"water 1", "water 2", "water 3", "water 4", "water 5"}));
}

TEST_F(LibraryTest, TheLightningMarkListsOnlyLightningBreathsAndClicks) {
    OpenLibrary();
    // Drops whatever was played while the library opened, so the clip compared below can come only
    // from the mark.
    sound.audio.clips.clear();
    Tap(Mark(BreathType::Lightning)->gameObject());
    EXPECT_EQ(Breaths()->currentBreathType, BreathType::Lightning);
    EXPECT_EQ(Mark(BreathType::Lightning)->containerImage->color, kWhite);
    EXPECT_EQ(Mark(BreathType::Water)->containerImage->color, kGrey);
    const auto cells = Live(Breaths()->breathContainerList);
    // Without this check an empty list would pass the loop below without testing anything.
    EXPECT_FALSE(cells.empty());
    for (BreathContainer* cell : cells) {
        EXPECT_EQ(cell->upgradeDataSO->thisBreathType, BreathType::Lightning) << cell->upgradeDataSO->name;
        EXPECT_EQ(cell->upgradeDataSO->thisUpgradeType, UpgradeType::Breath);
        EXPECT_FALSE(cell->unlocked); // none is learned in a fresh save
    }
    EXPECT_EQ(sound.audio.clips, (std::vector<std::string>{"Audio/click1"}));

    // The clip count stays at 1, the click from before, yet the list must still change to the
    // beast breaths: the setting silences the press and does not block it.
    Save().audio = false; // with sound off a press makes no click
    Tap(Mark(BreathType::Beast)->gameObject());
    EXPECT_EQ(sound.audio.clips.size(), 1u);
    for (BreathContainer* cell : Live(Breaths()->breathContainerList))
        EXPECT_EQ(cell->upgradeDataSO->thisBreathType, BreathType::Beast);
}

TEST_F(LibraryTest, TheRelicTabListsAllEighteenWithTheUnpickedOnesDark) {
    OpenLibrary(R"({"pickedRelicList": ["04 thunder feather"]})");
    Tap("TitleCanvas/libraryPanel/tabs/relicTab");
    EXPECT_EQ(Library()->relicMarkImage->color, kWhite);
    EXPECT_FALSE(Breaths()->gameObject()->ActiveSelf());
    // This pointer is used again after the library has been closed and reopened, so the panel
    // object must outlive a trip to the title.
    auto* relics = At("TitleCanvas/libraryPanel/relicLibraryPanel")->GetComponent<RelicLibraryPanel>();
    const auto cells = Live(relics->containerList);
    ASSERT_EQ(cells.size(), 18u);
    // Counting the picked cells guards against the name check never running: if no cell were
    // picked, the branch with the name would simply be skipped.
    int picked = 0;
    for (RelicDisplayContainer* cell : cells) {
        if (cell->picked) {
            ++picked;
            EXPECT_EQ(cell->relicDataSO->name, "04 thunder feather");
            EXPECT_EQ(Text(cell->contentText), cell->relicDataSO->GetDescTotal());
            EXPECT_EQ(cell->iconImage->color, kWhite);
        } else {
            EXPECT_EQ(Text(cell->contentText), "?????");
            EXPECT_EQ(cell->iconImage->color, (engine::Color{0, 0, 0, 1}));
        }
    }
    EXPECT_EQ(picked, 1);

    Library()->ChangePanel(2); // no such tab: the open one stays and is drawn again
    EXPECT_EQ(Library()->thisPanelType, LibraryPanel::PanelType::Relic);
    EXPECT_TRUE(relics->gameObject()->ActiveSelf());
    Tap("TitleCanvas/libraryPanel/tabs/breathTab"); // the breath tab as it was left
    // No mark was pressed in this test, so the tab still shows water. Counting live cells also
    // shows that coming back does not pile new cells on the old ones.
    EXPECT_EQ(Live(Breaths()->breathContainerList).size(), 10u);

    // Back on the title the player picks English; the library names its marks and relics anew.
    Tap("TitleCanvas/libraryPanel/backButton");
    // The language is changed while the library is closed, so the English names below prove that
    // opening it again renews texts that were already set.
    Preferences::Current().language = "en";
    Tap("TitleCanvas/titlePanel/libraryButton");
    EXPECT_EQ(Text(Mark(BreathType::Lightning)->nameText), "Lightning");
    EXPECT_EQ(Text(At("TitleCanvas/libraryPanel/tabs/relicTab/text")->GetComponent<engine::ui::Text>()),
              "Relics");
    Tap("TitleCanvas/libraryPanel/tabs/relicTab");
    for (RelicDisplayContainer* cell : Live(relics->containerList))
        if (cell->picked) {
            EXPECT_EQ(Text(cell->contentText), "Thunder Feather\n" + cell->relicDataSO->relicDesc);
        }
    // Puts the shared preferences back to their defaults, or later tests in the same process would
    // run in English.
    Preferences::Current() = Preferences{};
}

TEST_F(LibraryTest, KeysAndAControllerWorkTheTabsAndTheMarksAndGoBack) {
    OpenLibrary();
    auto* scope = At("TitleCanvas/libraryPanel")->GetComponent<engine::ui::FocusScope>();
    ASSERT_TRUE(scope);
    Press(Key::Right); // shows the focus on the breath tab
    EXPECT_EQ(scope->Focused(), At("TitleCanvas/libraryPanel/tabs/breathTab"));
    // From the breath tab the focus moves one step right to the relic tab, and Return then presses
    // it. The controller steps below make the way back, so both devices move the same focus.
    Press(Key::Right);
    Press(Key::Return);
    EXPECT_EQ(Library()->thisPanelType, LibraryPanel::PanelType::Relic);
    Press(Key::PadLeft);
    Press(Key::PadA);
    EXPECT_EQ(Library()->thisPanelType, LibraryPanel::PanelType::Breath);
    Press(Key::PadDown); // down to the marks row
    Press(Key::PadRight);
    Press(Key::PadA);
    // Which mark the focus reaches depends on the layout of the row, so the test asks only that
    // the type is no longer water.
    EXPECT_NE(Breaths()->currentBreathType, BreathType::Water);
    // W and S, or the stick, scroll the list; the arrows stay with the focus.
    auto* content = At("TitleCanvas/libraryPanel/breathLibraryPanel/list/content")
                        ->GetComponent<engine::ui::RectTransform>();
    const float top = content->anchoredPosition.y;
    // The callback holds the axis down through the 20 frames, and it is set back to 0 afterwards
    // so the list does not go on scrolling during the next press. Scrolling down raises the
    // content, so its y grows.
    scenario->Runner().RunFrames(20, [](uint64_t) { engine::Input::State().vertical = -1; });
    engine::Input::State().vertical = 0;
    EXPECT_GT(content->anchoredPosition.y, top + 100);
    Press(Key::PadB); // back to the title
    // The closed panel may be either gone or inactive, so a null result is accepted before
    // ActiveSelf is asked.
    EXPECT_FALSE(At("TitleCanvas/libraryPanel") && At("TitleCanvas/libraryPanel")->ActiveSelf());
    EXPECT_TRUE(At("TitleCanvas/titlePanel")->ActiveSelf());
}

// The wheel scrolls the list under the mouse (a notch at a time, never past its ends) and nothing
// else; another breath type opens its list at the top.
TEST_F(LibraryTest, TheWheelScrollsTheListUnderTheMouseAndEachBreathTypeOpensAtTheTop) {
    OpenLibrary("{\"unlockedBreathList\":[]}");
    auto* content = At("TitleCanvas/libraryPanel/breathLibraryPanel/list/content")
                        ->GetComponent<engine::ui::RectTransform>();
    auto* list =
        At("TitleCanvas/libraryPanel/breathLibraryPanel/list")->GetComponent<engine::ui::ScrollRect>();
    ASSERT_TRUE(content && list);
    // The list's placement is read on the next line, and it is known only once a layout has been
    // done.
    engine::ui::UiSystem::UpdateLayout(World());
    const engine::Vector2 over = engine::ui::RectTransform::PlacementOf(*list->gameObject()).CenterPoint();
    const float top = content->anchoredPosition.y;
    // Sends the notches at a point of the screen, lets the scroll take effect for a moment and
    // lays out again, so that the content's position is up to date when it is compared.
    auto wheel = [&](engine::Vector2 at, float notches) {
        engine::ui::EventSystem::Scroll(engine::ui::EventSystem::kMousePointerId, at, {0, notches});
        Run(0.05);
        engine::ui::UiSystem::UpdateLayout(World());
    };
    wheel(over, 1); // already at the top: nothing to show above
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, top);
    wheel(over, -1); // towards the user: further down the list
    EXPECT_NEAR(content->anchoredPosition.y, top + engine::ui::ScrollRect::kWheelStep, 1);
    wheel({540, 60}, -3); // over the feather count, not the list
    EXPECT_NEAR(content->anchoredPosition.y, top + engine::ui::ScrollRect::kWheelStep, 1);
    // Forty notches are meant to be more than the list is long. The extra one after them must then
    // change nothing, which shows that the end was really reached.
    for (int i = 0; i < 40; ++i)
        wheel(over, -1);
    const float end = content->anchoredPosition.y;
    wheel(over, -1);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, end); // held at its end
    // Shows that the list had more than one notch to scroll; otherwise being held at the end would
    // prove little.
    EXPECT_GT(end, top + engine::ui::ScrollRect::kWheelStep);

    Tap(Mark(BreathType::Lightning)->gameObject());
    Run(0.05);
    engine::ui::UiSystem::UpdateLayout(World());
    // The same content object serves each type, so the offset left from the water list has to be
    // reset when the lightning list is filled.
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, top);
}
