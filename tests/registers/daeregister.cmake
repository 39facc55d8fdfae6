# Tab 11 of the audit register window: the DAE register.
brevanton_test(daeregister_tests LABEL registers
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/DaeRegisterTest.cpp ${CMAKE_CURRENT_LIST_DIR}/DaeProgramsTest.cpp ${CMAKE_CURRENT_LIST_DIR}/DaeLinesTest.cpp ${CMAKE_CURRENT_LIST_DIR}/../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(daeregister_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../db/common
  ${CMAKE_CURRENT_LIST_DIR}/../db/query ${CMAKE_CURRENT_LIST_DIR}/../calc/anticipation ${CMAKE_CURRENT_LIST_DIR})
