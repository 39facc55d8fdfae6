brevanton_test(second_register_window_tests LABEL registers
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/RegisterFixture.cpp ${CMAKE_CURRENT_LIST_DIR}/SecondRegisterWindowTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PafAnnexRegisterTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NewCompanyRegisterTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MvaTreeRegisterTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Apl2RegisterFileWaitTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(second_register_window_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../db/common)
