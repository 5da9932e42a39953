#pragma once

// How the tools answer for their command lines. None of them takes an option but --help (or -h).

#include <cstddef>
#include <iostream>
#include <optional>
#include <span>
#include <string_view>

namespace kelvantor::tools {

// Answers --help with the usage on standard output, and refuses any other option with the usage on
// standard error. Gives the code that the tool should exit with, when it should not go on.
inline std::optional<int> AnswerOptions(int argc, char** argv, std::string_view usage) {
  const std::span arguments(argv, static_cast<std::size_t>(argc));
  const auto given = arguments.subspan(1);
  for (std::string_view argument : given) {
    if (argument == "--help" || argument == "-h") {
      std::cout << usage << '\n';
      return 0;
    }
  }
  for (std::string_view argument : given) {
    if (argument.starts_with('-')) {
      std::cerr << arguments.front() << ": unknown option " << argument << '\n' << usage << '\n';
      return 2;
    }
  }
  return std::nullopt;
}

}  // namespace kelvantor::tools
