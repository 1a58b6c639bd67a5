#pragma once

#include <cstddef>
#include <string>
#include <vector>

// `count` different texts of `length` bytes each, in code page 852: the words of a Polish story in
// an order that no branch predictor can learn, but that is the same on every run.
std::vector<std::string> polish_texts(std::size_t count, std::size_t length);
