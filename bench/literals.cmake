brevanton_bench(literals_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/literals_bench.cpp LIBS brevanton_common)
