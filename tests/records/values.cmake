brevanton_test(values_tests LABEL records
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ValuesCommonTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ValuesLoadTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ValuesNcmTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ValuesRulesTest.cpp
  LIBS brevanton_records)
