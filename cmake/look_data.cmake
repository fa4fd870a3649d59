# The looks' data file, src/core/looks/looks.json, turned into the game's own tables when the
# build is configured (and again whenever the file changes). The same file is what the art and
# test tools read (tools/look_data.py), so the game and the tools never disagree:
#   core/looks/look_list.h       the registry's entries: each look's definition, name,
#                                controller class and the facts the tools read of its categories
#   studio/look_class_list.h     every look's controller class, for the scene builder to add
#   content/look_layout_data.h   where each kind of item sits on the model, and the model's size
set(look_data_file "${CMAKE_CURRENT_SOURCE_DIR}/src/core/looks/looks.json")
set(look_data_dir "${CMAKE_BINARY_DIR}/generated")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${look_data_file}")
file(READ "${look_data_file}" look_data)

# Writes `text` to `path` only when it differs, so that an unchanged file rebuilds nothing.
function(look_data_write path text)
  set(banner "// Written by cmake/look_data.cmake from src/core/looks/looks.json: edit that file, not this one.\n")
  file(WRITE "${path}.new" "${banner}${text}")
  configure_file("${path}.new" "${path}" COPYONLY)
  file(REMOVE "${path}.new")
endfunction()

# "IndianLehngaLook" -> "indian_lehnga_look": a class's header is named after it.
function(look_data_snake out name)
  string(REGEX REPLACE "([a-z0-9])([A-Z])" "\\1_\\2" snake "${name}")
  string(TOLOWER "${snake}" snake)
  set(${out} "${snake}" PARENT_SCOPE)
endfunction()

# "casual" -> "Casual"
function(look_data_capital out name)
  string(SUBSTRING "${name}" 0 1 first)
  string(SUBSTRING "${name}" 1 -1 rest)
  string(TOUPPER "${first}" first)
  set(${out} "${first}${rest}" PARENT_SCOPE)
endfunction()

string(JSON look_count LENGTH "${look_data}" looks)
math(EXPR look_last "${look_count} - 1")
set(definition_includes "")
set(class_includes "")
set(category_tables "")
set(look_entries "")
set(class_names "")
foreach(i RANGE ${look_last})
  string(JSON name GET "${look_data}" looks ${i} name)
  string(JSON controller GET "${look_data}" looks ${i} controller)
  look_data_capital(capital "${name}")
  look_data_snake(class_header "${controller}")
  string(APPEND definition_includes "#include \"core/looks/${name}_definition.h\"\n")
  string(APPEND class_includes "#include \"studio/${class_header}.h\"\n")
  string(JSON category_count LENGTH "${look_data}" looks ${i} categories)
  math(EXPR category_last "${category_count} - 1")
  set(rows "")
  foreach(c RANGE ${category_last})
    string(JSON stem GET "${look_data}" looks ${i} categories ${c} stem)
    string(JSON scroller GET "${look_data}" looks ${i} categories ${c} scroller)
    string(JSON items GET "${look_data}" looks ${i} categories ${c} items)
    string(JSON tab GET "${look_data}" looks ${i} categories ${c} tab)
    string(APPEND rows "    {\"${stem}\", \"${scroller}\", ${items}, TabGroup::${tab}},\n")
  endforeach()
  string(APPEND category_tables
         "inline constexpr std::array<CategoryFacts, ${category_count}> k${capital}Categories{{\n${rows}}};\n")
  string(APPEND look_entries
         "    {&look_definitions::k${capital}Look, \"${name}\", \"${controller}\", k${capital}Categories},\n")
  if(class_names)
    string(APPEND class_names ", ")
  endif()
  string(APPEND class_names "${controller}")
endforeach()

look_data_write("${look_data_dir}/core/looks/look_list.h" "#pragma once
// Every look of the game, in the order of its card on the look selection, with the facts of
// its categories that the tools read from the same file; core/all_looks.cpp checks them
// against the look's definition as the game is compiled.
#include <array>
#include <span>
#include <string_view>

#include \"core/look_definition.h\"
${definition_includes}
namespace look_list {
struct CategoryFacts {
    std::string_view stem;
    std::string_view scroller;
    int items;
    TabGroup tab;
};
struct LookEntry {
    const LookDefinition* definition;
    std::string_view name;
    std::string_view controller;
    std::span<const CategoryFacts> categories;
};
${category_tables}
inline constexpr std::array<LookEntry, ${look_count}> kLooks{{
${look_entries}}};
}  // namespace look_list
")

look_data_write("${look_data_dir}/studio/look_class_list.h" "#pragma once
// The controller class of every look (each named after its header, as the data file names it).
${class_includes}
#define GAME_LOOK_CLASSES ${class_names}
")

string(JSON part_count LENGTH "${look_data}" model parts)
math(EXPR part_last "${part_count} - 1")
set(parts "")
foreach(p RANGE ${part_last})
  string(JSON stem GET "${look_data}" model parts ${p} stem)
  string(JSON order GET "${look_data}" model parts ${p} drawOrder)
  set(numbers "")
  foreach(field at size)
    foreach(k 0 1)
      string(JSON value GET "${look_data}" model parts ${p} ${field} ${k})
      if(NOT value MATCHES "\\.")
        set(value "${value}.0")
      endif()
      list(APPEND numbers "${value}f")
    endforeach()
  endforeach()
  list(GET numbers 0 x)
  list(GET numbers 1 y)
  list(GET numbers 2 w)
  list(GET numbers 3 h)
  string(APPEND parts "    {\"${stem}\", ${order}, ${x}, ${y}, ${w}, ${h}},\n")
endforeach()
string(JSON model_width GET "${look_data}" model size 0)
string(JSON model_height GET "${look_data}" model size 1)
foreach(side model_width model_height)
  if(NOT ${side} MATCHES "\\.")
    set(${side} "${${side}}.0")
  endif()
endforeach()

look_data_write("${look_data_dir}/content/look_layout_data.h" "#pragma once
// Where each kind of item sits on a model (centre and size in model units, y up from the
// model's centre) and in which order the layers are drawn, and the model canvas's size.
#include <array>

namespace look_layout_data {
struct Part {
    const char* stem;
    int drawOrder;
    float x, y, width, height;
};
inline constexpr std::array<Part, ${part_count}> kParts{{
${parts}}};
inline constexpr float kModelWidth = ${model_width}f;
inline constexpr float kModelHeight = ${model_height}f;
}  // namespace look_layout_data
")
