brevanton_bench(audschema_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/audschema_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/common/bench_main.cpp LIBS brevanton_app)
