# The lists a typed panel counts as its content, and a panel whose content
# stays in its hidden window, asked for by the program's close.
brevanton_test(typed_panel_lists_tests LABEL registers
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TypedPanelListsTest.cpp
  LIBS brevanton_common)
