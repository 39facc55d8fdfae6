// The lines of a text under every line end and their mix, from bytes and
// from a device read in blocks, a CR LF split across two blocks included.

#include <gtest/gtest.h>

#include "text/LeitorLinhas.h"

#include <QBuffer>

namespace {

struct Caso {
    const char* nome;
    QByteArray texto;
    QList<QByteArray> linhas;
    // Whether the last line had its end.
    bool ultimaComFim;
};

const QList<QByteArray> kTres{"a1", "b22", "c333"};

const Caso kCasos[] = {
    {"lf", "a1\nb22\nc333\n", kTres, true},
    {"crlf", "a1\r\nb22\r\nc333\r\n", kTres, true},
    {"cr", "a1\rb22\rc333\r", kTres, true},
    {"mistura", "a1\rb22\r\nc333\n", kTres, true},
    {"mistura_outra", "a1\nb22\rc333\r\n", kTres, true},
    {"varios_cr_antes_de_um_lf", "a1\rb22\rc333\nd\r\ne\r", {"a1", "b22", "c333", "d", "e"}, true},
    {"ultima_sem_fim", "a1\r\nb22\rc333", kTres, false},
    {"lf_cr_e_duas", "a1\n\rb22\r\r\nc333\n", {"a1", "", "b22", "", "c333"}, true},
    {"linhas_vazias", "\r\n\n\r", {"", "", ""}, true},
    {"vazio", "", {}, false},
    {"so_texto", "x", {"x"}, false},
};

class LeitorLinhasCasos : public ::testing::TestWithParam<Caso> {};

TEST_P(LeitorLinhasCasos, SeparaDeBytesEDeDispositivo) {
    const Caso& c = GetParam();
    EXPECT_EQ(text::SeparaLinhas(c.texto), c.linhas);
    bool semFim = true;
    EXPECT_EQ(text::SeparaLinhas(c.texto, semFim), c.linhas);
    EXPECT_EQ(semFim, !c.linhas.isEmpty() && !c.ultimaComFim) << "the flag of a last line without its end";

    QByteArray dados = c.texto;
    QBuffer buffer(&dados);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    text::LeitorLinhas leitor(buffer);
    QList<QByteArray> lidas;
    QByteArray linha;
    while (leitor.Proxima(linha)) {
        lidas << linha;
        EXPECT_EQ(leitor.NumeroLinha(), lidas.size());
    }
    EXPECT_EQ(lidas, c.linhas);
    if (!c.linhas.isEmpty()) EXPECT_EQ(leitor.FimDeLinha(), c.ultimaComFim);
    EXPECT_EQ(leitor.BytesLidos(), c.texto.size());
}

INSTANTIATE_TEST_SUITE_P(Fins, LeitorLinhasCasos, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nome); });

// A CR that closes the device's first block of 1 MiB: with an LF opening the
// next block it is one line end; alone it is one too, and the line after it
// is read whole.
TEST(LeitorLinhas, CrNoFimDoBlocoDoDispositivo) {
    const qsizetype bloco = 1 << 20;
    const QByteArray longa(bloco - 1, 'a');
    for (const QByteArray& fim : {QByteArray("\r\n"), QByteArray("\r")}) {
        QByteArray dados = longa + fim + "b\rc";
        QBuffer buffer(&dados);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        text::LeitorLinhas leitor(buffer);
        QList<QByteArray> lidas;
        QByteArray linha;
        while (leitor.Proxima(linha)) lidas << linha;
        EXPECT_EQ(lidas, (QList<QByteArray>{longa, "b", "c"})) << fim.size();
    }
}

// Every line end is found in one pass over the text: a text of CR alone,
// of LF alone or of both mixed has each byte looked at about once, in
// memory and from a device read in blocks (a search for an LF to the end of
// the block at every line of a text in CR alone takes hours on a year's file).
TEST(LeitorLinhas, CadaByteProcuradoUmaVezQualquerQueSejaOFim) {
    struct Fins {
        const char* nome;
        QByteArray fim;
    };
    for (const Fins& f : {Fins{"cr", "\r"}, Fins{"lf", "\n"}, Fins{"crlf", "\r\n"}, Fins{"mistura", ""}}) {
        SCOPED_TRACE(f.nome);
        QByteArray texto;
        for (int i = 0; i < 200000; ++i) {
            texto += "linha " + QByteArray::number(i);
            texto += f.fim.isEmpty() ? (i % 3 == 0 ? QByteArray("\n") : QByteArray("\r")) : f.fim;
        }
        text::LeitorLinhas emMemoria(texto);
        QByteArray buf = texto;
        QBuffer dispositivo(&buf);
        ASSERT_TRUE(dispositivo.open(QIODevice::ReadOnly));
        text::LeitorLinhas doDispositivo(dispositivo);
        for (text::LeitorLinhas* leitor : {&emMemoria, &doDispositivo}) {
            QByteArrayView linha;
            int n = 0;
            while (leitor->Proxima(linha)) ++n;
            EXPECT_EQ(n, 200000);
            EXPECT_LE(leitor->BytesProcurados(), 3 * texto.size()) << "bytes searched for " << texto.size() << " read";
        }
    }
}

}  // namespace
