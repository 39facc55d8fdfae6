// A text written in UTF-8 where Windows-1252 is expected, read by the one
// reading: the byte-order mark taken off, each UTF-8 line handed out in the
// code page (or as it is, when asked) and said, from bytes, from a device
// and from a file; and the lines holding a NUL named up to the twentieth.

#include <gtest/gtest.h>

#include "text/LeitorLinhas.h"
#include "../../../fuzz/LinhasDosBytes.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

namespace {

struct Caso {
    const char* nome;
    QByteArray texto;
    // The lines handed out in Windows-1252.
    QList<QByteArray> linhas;
    // Whether each line was written in UTF-8.
    QList<bool> utf8;
    bool marca;
    int primeiraUtf8;
    int substituidos;
    int primeiraSubstituida;
    // What a summary says of the reading in Windows-1252.
    QStringList avisos;
    // What it says of the bytes as they are, when not the same without the
    // texts of UTF-8.
    QStringList avisosComoEstao = {};
};

const QByteArray kMarca("\xEF\xBB\xBF");
const QByteArray kJoseUtf8("JOS\xC3\x89 DA CONCEI\xC3\x87\xC3\x83O");
const QByteArray kJoseCp1252("JOS\xC9 DA CONCEI\xC7\xC3O");

QByteArray Nul(const char* s, qsizetype n) { return QByteArray(s, n); }

const Caso kCasos[] = {
    {"marca_e_ascii", kMarca + "A|1\r\nB|2\r\n", {"A|1", "B|2"}, {false, false}, true, 1, 0, 0,
     {text::AvisoLinhasUtf8(1)}},
    {"utf8_acentos", kJoseUtf8 + "\r\n", {kJoseCp1252}, {true}, false, 1, 0, 0, {text::AvisoLinhasUtf8(1)}},
    {"marca_e_utf8", kMarca + kJoseUtf8 + "\n", {kJoseCp1252}, {true}, true, 1, 0, 0, {text::AvisoLinhasUtf8(1)}},
    {"cp1252_acentos", kJoseCp1252 + "\r\n" + kJoseCp1252 + "\r\n", {kJoseCp1252, kJoseCp1252}, {false, false},
     false, 0, 0, 0, {}},
    {"mistas", "abc\n" + kJoseCp1252 + "\n" + kJoseUtf8 + "\n" + kJoseCp1252 + "\n",
     {"abc", kJoseCp1252, kJoseCp1252, kJoseCp1252}, {false, false, true, false}, false, 3, 0, 0,
     {text::AvisoLinhasUtf8(3)}},
    // The euro sign and the typographic quotes have their bytes in the code
    // page; a check mark and an omega have none.
    {"fora_do_cp1252", "a\n\xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D\n\xE2\x9C\x93 \xCE\xA9 \xC3\xA9\n\xCE\xA9\n",
     {"a", "\x80 \x93x\x94", "? ? \xE9", "?"}, {false, true, true, true}, false, 2, 3, 3,
     {text::AvisoLinhasUtf8(2), text::AvisoSubstituidosUtf8(3, 3)}},
    {"um_fora_do_cp1252", "\xE2\x9C\x93\n", {"?"}, {true}, false, 1, 1, 1,
     {text::AvisoLinhasUtf8(1), text::AvisoSubstituidosUtf8(1, 1)}},
    {"marca_e_so_cr", kMarca + "\rA\rB", {"", "A", "B"}, {false, false, false}, true, 1, 0, 0,
     {text::AvisoUltimaLinhaSemFim(3), text::AvisoLinhasUtf8(1)}},
    {"marca_e_lf_cr", kMarca + "A\n\rB\n\r", {"A", "B"}, {false, false}, true, 1, 0, 0, {text::AvisoLinhasUtf8(1)}},
    {"so_a_marca", kMarca, {}, {}, true, 1, 0, 0, {text::AvisoLinhasUtf8(1)}},
    // Only the mark that opens the text is taken off the bytes; one opening
    // a later line (files joined) is no character either.
    {"marca_na_segunda_linha", "a\n" + kMarca + "b\n", {"a", "b"}, {false, true}, false, 2, 0, 0,
     {text::AvisoLinhasUtf8(2)}},
    {"marca_e_cp1252", kMarca + kJoseCp1252 + "\n", {kJoseCp1252}, {false}, true, 1, 0, 0,
     {text::AvisoLinhasUtf8(1)}},
    // A NUL is named where it lies in the line handed out.
    {"utf8_com_nul", Nul("JOS\xC3\x89\0X\n", 8), {Nul("JOS\xC9\0X", 6)}, {true}, false, 1, 0, 0,
     {text::AvisoLinhaComNul(1, 5), text::AvisoLinhasUtf8(1)}, {text::AvisoLinhaComNul(1, 6)}},
    {"utf8_sem_fim", "n\xC3\xBAmero 1,5", {"n\xFAmero 1,5"}, {true}, false, 1, 0, 0,
     {text::AvisoUltimaLinhaSemFim(1), text::AvisoLinhasUtf8(1)}},
    // Bytes above 127 that are no UTF-8 (an overlong form, a lone
    // continuation, a sequence cut at the line's end) are the code page's.
    {"utf8_invalido", "\xC0\xAF\n\x89x\nJOS\xC3\n", {"\xC0\xAF", "\x89x", "JOS\xC3"}, {false, false, false}, false,
     0, 0, 0, {}},
    {"vazio", "", {}, {}, false, 0, 0, 0, {}},
};

class LeituraUtf8Casos : public ::testing::TestWithParam<Caso> {};

// The lines and the report of one reading, and the per-line flags.
struct Lido {
    QList<QByteArray> linhas;
    QList<bool> utf8;
    text::RelatorioLeitura relatorio;
    qint64 bytes = 0;
};

Lido Le(text::LeitorLinhas& leitor) {
    Lido l;
    QByteArray linha;
    while (leitor.Proxima(linha)) {
        l.linhas << linha;
        l.utf8 << leitor.LinhaUtf8();
    }
    l.relatorio = leitor.Relatorio();
    l.bytes = leitor.BytesLidos();
    return l;
}

void ConfereRelatorio(const text::RelatorioLeitura& r, const Caso& c, bool emCp1252) {
    EXPECT_EQ(r.MarcaUtf8(), c.marca);
    EXPECT_EQ(r.PrimeiraLinhaUtf8(), c.primeiraUtf8);
    EXPECT_EQ(r.LinhasUtf8(), int(c.utf8.count(true)));
    EXPECT_EQ(r.Linhas(), c.linhas.size());
    if (emCp1252) {
        EXPECT_EQ(r.Substituidos(), c.substituidos);
        EXPECT_EQ(r.PrimeiraSubstituida(), c.primeiraSubstituida);
        EXPECT_EQ(r.Avisos(), c.avisos);
    } else {
        // The caller decodes and says the UTF-8 lines itself.
        EXPECT_EQ(r.Substituidos(), 0);
        QStringList semUtf8 = c.avisos;
        semUtf8.removeIf([](const QString& a) { return a.contains(QStringLiteral("UTF-8")) || a.contains(u'?'); });
        EXPECT_EQ(r.Avisos(), c.avisosComoEstao.isEmpty() ? semUtf8 : c.avisosComoEstao);
    }
}

TEST_P(LeituraUtf8Casos, DeBytesDeDispositivoEDeArquivo) {
    const Caso& c = GetParam();
    {
        SCOPED_TRACE("bytes");
        text::LeitorLinhas leitor(c.texto);
        const Lido l = Le(leitor);
        EXPECT_EQ(l.linhas, c.linhas);
        EXPECT_EQ(l.utf8, c.utf8);
        EXPECT_EQ(l.linhas, LinhasEmCp1252(c.texto)) << "the oracle of the fuzz targets";
        EXPECT_EQ(l.bytes, c.texto.size()) << "the mark counts among the bytes taken";
        ConfereRelatorio(l.relatorio, c, true);
    }
    {
        SCOPED_TRACE("dispositivo");
        QByteArray dados = c.texto;
        QBuffer buffer(&dados);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        text::LeitorLinhas leitor(buffer);
        const Lido l = Le(leitor);
        EXPECT_EQ(l.linhas, c.linhas);
        EXPECT_EQ(l.utf8, c.utf8);
        ConfereRelatorio(l.relatorio, c, true);
    }
    {
        SCOPED_TRACE("arquivo");
        QTemporaryDir pasta;
        ASSERT_TRUE(pasta.isValid());
        QFile f(pasta.filePath(QStringLiteral("t.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.texto);
        f.close();
        text::TextoLido lido;
        ASSERT_TRUE(text::LeArquivoTexto(f.fileName(), lido));
        EXPECT_EQ(lido.Linhas, c.linhas);
        ConfereRelatorio(lido.Relatorio, c, true);
    }
    {
        SCOPED_TRACE("como estao");
        // The bytes as they are, the opening mark alone taken off.
        text::LeitorLinhas leitor(c.texto, text::EntregaUtf8::ComoEstao);
        const Lido l = Le(leitor);
        EXPECT_EQ(l.linhas, LinhasDosBytes(c.texto));
        EXPECT_EQ(text::SeparaLinhas(c.texto, text::EntregaUtf8::ComoEstao).Linhas, LinhasDosBytes(c.texto));
        EXPECT_EQ(l.utf8, c.utf8);
        ConfereRelatorio(l.relatorio, c, false);
    }
}

INSTANTIATE_TEST_SUITE_P(Textos, LeituraUtf8Casos, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nome); });

// A device that hands out one byte a read: the mark reaches the reader in
// three reads and is taken off all the same.
class UmByteDeCadaVez : public QIODevice {
public:
    explicit UmByteDeCadaVez(QByteArray dados) : dados_(std::move(dados)) {}
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        if (pos_ >= dados_.size() || maxSize <= 0) return pos_ >= dados_.size() ? -1 : 0;
        *data = dados_.at(pos_++);
        return 1;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray dados_;
    qsizetype pos_ = 0;
};

TEST(LeitorLinhasUtf8, MarcaEmLeiturasCurtas) {
    for (const QByteArray& texto : {kMarca + kJoseUtf8 + "\nB", QByteArray(kMarca), QByteArray("\xEF\xBB"),
                                    QByteArray("\xEF\xBBX\n")}) {
        SCOPED_TRACE(texto.toHex().toStdString());
        UmByteDeCadaVez d(texto);
        ASSERT_TRUE(d.open(QIODevice::ReadOnly));
        text::LeitorLinhas leitor(d);
        const Lido l = Le(leitor);
        EXPECT_EQ(l.linhas, text::SeparaLinhas(texto).Linhas);
        EXPECT_EQ(l.relatorio.MarcaUtf8(), texto.startsWith(kMarca));
    }
    // Two bytes of a mark are no mark: they stay in the line, as they are.
    EXPECT_EQ(text::SeparaLinhas("\xEF\xBBX\n").Linhas, QList<QByteArray>{"\xEF\xBBX"});
    EXPECT_EQ(text::SeparaLinhas(kMarca + kJoseUtf8 + "\nB").Linhas, (QList<QByteArray>{kJoseCp1252, "B"}));
}

// A UTF-8 character whose bytes lie on both sides of the device's 1 MiB
// block is read whole, as is a line of UTF-8 longer than a block.
TEST(LeitorLinhasUtf8, CaracterePartidoEntreDoisBlocos) {
    const qsizetype bloco = 1 << 20;
    struct Caso {
        const char* nome;
        QByteArray antes;
    };
    for (const Caso& c : {Caso{"c3_no_fim_do_bloco", QByteArray(bloco - 1, 'a')},
                          Caso{"tres_bytes_partidos", QByteArray(bloco - 2, 'a')}}) {
        SCOPED_TRACE(c.nome);
        const QByteArray car = QByteArrayView(c.nome).startsWith("c3") ? QByteArray("\xC3\x89") : QByteArray("\xE2\x82\xAC");
        const QByteArray esperado = c.antes + (car.size() == 2 ? QByteArray("\xC9") : QByteArray("\x80"));
        QByteArray dados = c.antes + car + "\nfim\n";
        QBuffer buffer(&dados);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        text::LeitorLinhas leitor(buffer);
        const Lido l = Le(leitor);
        ASSERT_EQ(l.linhas.size(), 2);
        EXPECT_EQ(l.linhas.at(0), esperado);
        EXPECT_EQ(l.utf8, (QList<bool>{true, false}));
        EXPECT_EQ(l.relatorio.Substituidos(), 0);
    }
}

// A summary names the lines holding a NUL one by one up to the twentieth,
// and counts the others in one text naming the first of them: exactly 20
// give 20 texts, 21 give 20 and the count of one.
TEST(RelatorioLeitura, VinteLinhasComNulNomeadasAVigesimaPrimeiraContada) {
    struct Caso {
        int linhasComNul;
        qsizetype textos;
        QString ultimo;
    };
    for (const Caso& c : {Caso{19, 19, text::AvisoLinhaComNul(19, 2)}, Caso{20, 20, text::AvisoLinhaComNul(20, 2)},
                          Caso{21, 21, QStringLiteral("mais 1 linha(s) com byte NUL, a primeira a linha 21")},
                          Caso{22, 21, QStringLiteral("mais 2 linha(s) com byte NUL, a primeira a linha 21")}}) {
        SCOPED_TRACE(c.linhasComNul);
        QByteArray texto;
        for (int i = 0; i < c.linhasComNul; ++i) texto += QByteArray("x\0\n", 3);
        const QStringList avisos = text::SeparaLinhas(texto).Relatorio.Avisos();
        ASSERT_EQ(avisos.size(), c.textos);
        EXPECT_EQ(avisos.last(), c.ultimo);
        for (int i = 0; i < std::min(c.linhasComNul, 20); ++i)
            EXPECT_EQ(avisos.at(i), text::AvisoLinhaComNul(i + 1, 2));
    }
}

}  // namespace
