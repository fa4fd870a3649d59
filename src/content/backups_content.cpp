/*
 * Builds the backups window once, with a fixed number of blank rows and a confirmation screen
 * nested inside it, and hands the parts that change to the BackupsPanel component. Presses go back
 * to that component: a row's button asks about its own index, and the confirmation's two buttons
 * then confirm or cancel. Both screens start hidden, and closing the window only deactivates it,
 * so the same objects serve every opening.
 */
#include "content/backups_content.h"

#include "content/content_builder.h"

namespace content {

BackupsPanel& BuildBackupsPanel(engine::GameObject& parent, const BackupsPanelArt& art) {
    engine::GameObject& panel = Screen(parent, "backupsPanel", art.dim).gameObject();
    auto& backups = panel.AddComponent<BackupsPanel>();
    Picture(panel, "BackupsWindow", {0.0f, 0.0f}, {960.0f, 1240.0f}, art.window);
    Label(panel, "BackupsTitle", {0.0f, 520.0f}, {800.0f, 90.0f}, "Backups of your progress", 52).bold = true;
    // Two lines high, so that at the larger text sizes the note wraps rather than shrinks
    // under the readable size.
    Label(panel, "BackupsNote", {0.0f, 422.0f}, {880.0f, 96.0f}, "One is kept each day you play, the last five days", 36);
    // Rows step down by 170 from y = 300, so row 2 sits at -40. Index i is both the row's place in
    // backups.rows and the number passed to AskRestore, so rows must be added in order.
    for (int i = 0; i < SaveBackups::kKept; ++i) {
        const std::string name = "rows" + std::to_string(i);
        engine::GameObject& row = Group(panel, name + ".row", {0.0f, 300.0f - 170.0f * static_cast<float>(i)});
        engine::Text& label = Label(row, name + ".label", {-130.0f, 0.0f}, {600.0f, 140.0f}, "", 36);
        label.alignment = engine::TextAnchor::Left;
        // The index is captured by value, so each button keeps its own number after the loop moves
        // on.
        auto& restore = PressButton(row, name + ".restoreBtn", {320.0f, 0.0f}, {220.0f, 100.0f}, art.button,
                                    [&backups, i] { backups.AskRestore(i); }, &backups, "Restore");
        backups.rows.push_back({&row, &label, &restore.gameObject()});
    }
    backups.emptyText = &Label(panel, "emptyText", {0.0f, 200.0f}, {800.0f, 80.0f}, "No backups yet", 40);
    // The name matters: FocusRoleOf gives HideBackups and CancelRestore the Back role, so renaming
    // either loses its back key. CaptionOffEnds narrows this caption to 320 - 0.6 * 110 = 254.
    CaptionOffEnds(PressButton(panel, "HideBackups", {0.0f, -520.0f}, {320.0f, 110.0f}, art.close,
                               [self = engine::Ref<engine::GameObject>(&panel)] { self->SetActive(false); }, &backups,
                               "Close"));

    // As a child of the panel, the question disappears with the list; its full-canvas backing
    // catches presses.
    engine::GameObject& confirm = Screen(panel, "confirmPanel", art.dim).gameObject();
    Picture(confirm, "ConfirmWindow", {0.0f, 0.0f}, {860.0f, 620.0f}, art.window);
    backups.confirmText = &Label(confirm, "confirmText", {0.0f, 110.0f}, {760.0f, 260.0f}, "", 42);
    PressButton(confirm, "ConfirmRestore", {-190.0f, -190.0f}, {320.0f, 120.0f}, art.warning,
                [&backups] { backups.ConfirmRestore(); }, &backups, "Restore");
    PressButton(confirm, "CancelRestore", {190.0f, -190.0f}, {320.0f, 120.0f}, art.close,
                [&backups] { backups.CancelRestore(); }, &backups, "Keep mine");
    backups.confirmPanel = &confirm;
    // Hidden separately from the panel, so that showing the list does not bring up the question as
    // well.
    confirm.SetActive(false);
    panel.SetActive(false);
    return backups;
}

}  // namespace content
