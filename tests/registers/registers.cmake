brevanton_test(registers_tests LABEL registers
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/RegisterFixture.cpp ${CMAKE_CURRENT_LIST_DIR}/RegisterProtocolTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/OfficesRegisterTest.cpp ${CMAKE_CURRENT_LIST_DIR}/UsersRegisterTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/QueriesThroughModuleTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(registers_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../db/common)
