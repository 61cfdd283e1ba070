// Every help tag that a window of any program carries on a field has its topic in the shipped help
// database, so F1 never meets "no such topic". The tags are read from the windows as the layout
// check renders them, so a tag set while a window loads counts as well as one set by its designer.
#include <gtest/gtest.h>

#include <QApplication>
#include <charconv>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "layout_check/all_layout_forms.h"
#include "main/dialogs/field_help.h"
#include "platform/text/fixed_text.h"

namespace {

QApplication& App() {
  static int argc = 1;
  static char name[] = "help_topics_test";
  static char* argv[] = {name, nullptr};
  static QApplication* const app = new QApplication(argc, argv);  // never destroyed, as Qt wants
  return *app;
}

// A Tag read as the field help reads it: a whole number, else no help tag.
std::optional<int> HelpIndexOf(std::string_view tag) {
  tag = platform::text::trim_blanks(tag);
  int16_t n = 0;
  const auto [end, ec] = std::from_chars(tag.data(), tag.data() + tag.size(), n);
  if (tag.empty() || ec != std::errc() || end != tag.data() + tag.size()) return std::nullopt;
  return n;
}

// Help index -> the first "<program> <form> <control>" that carries it.
using Carriers = std::map<int, std::string>;

void Collect(Carriers& carriers, const std::string& program, const std::string& form,
             const platform::qt::LayoutCheckResult& result) {
  for (const auto& [control, tag] : result.focusTags)
    if (const auto index = HelpIndexOf(tag)) carriers.emplace(*index, program + " " + form + " " + control);
}

TEST(HelpTopics, EveryHelpTagOfEveryWindowHasItsTopic) {
  App();
  Carriers carriers;
  const layout_check::AllWindows all = layout_check::AllLayoutForms();
  for (const vbf::LayoutCheckEntry& entry : all.forms)
    Collect(carriers, entry.program, entry.form, platform::qt::runLayoutCheck(entry));
  ASSERT_FALSE(carriers.empty());

  std::vector<int> indexes;
  for (const auto& [index, carrier] : carriers) indexes.push_back(index);
  std::set<int> found;
  for (const dialogs::HelpTopic& topic : dialogs::HelpTopicsOf(KALORIN_HELP_DATABASE, indexes)) {
    EXPECT_FALSE(topic.title.empty()) << "topic " << topic.topic << " has no title";
    found.insert(topic.topic);
  }
  for (const auto& [index, carrier] : carriers)
    EXPECT_TRUE(found.count(index)) << "no help topic " << index << " (" << carrier << ")";
}

// The topic list of a window finds the chosen topic by its title: two topics of one window with the
// same title would leave the second unreachable.
TEST(HelpTopics, TheTopicsOfAWindowHaveDistinctTitles) {
  App();
  const layout_check::AllWindows all = layout_check::AllLayoutForms();
  for (const vbf::LayoutCheckEntry& entry : all.forms) {
    Carriers carriers;
    Collect(carriers, entry.program, entry.form, platform::qt::runLayoutCheck(entry));
    std::vector<int> indexes;
    for (const auto& [index, carrier] : carriers) indexes.push_back(index);
    std::map<std::string, int> titles;
    for (const dialogs::HelpTopic& topic : dialogs::HelpTopicsOf(KALORIN_HELP_DATABASE, indexes))
      if (const auto [it, added] = titles.emplace(topic.title, topic.topic); !added)
        ADD_FAILURE() << entry.program << " " << entry.form << ": topics " << it->second << " and " << topic.topic
                      << " are both titled \"" << topic.title << "\"";
  }
}

// The topic list opens a text-only topic only on a control outside an array or on an array's first
// member: a text-only topic that only later members carry would be listed and then open nothing.
TEST(HelpTopics, EveryListedTopicOfAWindowOpensOnAField) {
  App();
  const layout_check::AllWindows all = layout_check::AllLayoutForms();
  for (const vbf::LayoutCheckEntry& entry : all.forms) {
    const platform::qt::LayoutCheckResult result = platform::qt::runLayoutCheck(entry);
    std::map<int, bool> openable;  // topic -> carried by a control the topic list may take
    for (const auto& [control, tag] : result.focusTags)
      if (const auto index = HelpIndexOf(tag)) {
        const bool first = control.ends_with("(-1)") || control.ends_with("(0)");
        openable[*index] = openable[*index] || first;
      }
    std::vector<int> indexes;
    for (const auto& [index, first] : openable) indexes.push_back(index);
    for (const dialogs::HelpTopic& topic : dialogs::HelpTopicsOf(KALORIN_HELP_DATABASE, indexes))
      EXPECT_TRUE(!topic.helpOnly || openable[topic.topic])
          << entry.program << " " << entry.form << ": text-only topic " << topic.topic << " \"" << topic.title
          << "\" is carried only by later members of a control array";
  }
}

}  // namespace
