brevanton_bench(xmlstore_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/xmlstore_bench.cpp LIBS brevanton_core)
