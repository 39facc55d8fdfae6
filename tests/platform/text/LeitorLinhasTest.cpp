// The lines of a text under every line end and their mix, from bytes and
// from a device read in blocks, a CR LF split across two blocks included.

#include <gtest/gtest.h>

#include "text/LeitorLinhas.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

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
    {"lf_cr", "a1\n\rb22\n\rc333\n\r", kTres, true},
    {"lf_cr_com_vazia", "a1\n\r\n\rb22\n\rc333", {"a1", "", "b22", "c333"}, false},
    {"lf_cr_e_cr_lf", "a1\n\rb22\r\r\nc333\n", {"a1", "b22", "", "c333"}, true},
    {"linhas_vazias", "\r\n\n\r\r", {"", "", ""}, true},
    {"vazio", "", {}, false},
    {"so_texto", "x", {"x"}, false},
};

class LeitorLinhasCasos : public ::testing::TestWithParam<Caso> {};

TEST_P(LeitorLinhasCasos, SeparaDeBytesEDeDispositivo) {
    const Caso& c = GetParam();
    const text::TextoLido lido = text::SeparaLinhas(c.texto);
    EXPECT_EQ(lido.Linhas, c.linhas);
    EXPECT_EQ(lido.Relatorio.Linhas(), c.linhas.size());
    EXPECT_EQ(lido.Relatorio.UltimaSemFim(), !c.linhas.isEmpty() && !c.ultimaComFim ? int(c.linhas.size()) : 0)
        << "the number of a last line without its end";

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

// The same for an LF closing the block: an LF CR split across two blocks is
// one line end, and the CR opens no blank line.
TEST(LeitorLinhas, LfCrPartidoEntreDoisBlocos) {
    const QByteArray longa((1 << 20) - 1, 'a');
    QByteArray dados = longa + "\n\rb\n\rc\n\r";
    QBuffer buffer(&dados);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    text::LeitorLinhas leitor(buffer);
    QList<QByteArray> lidas;
    QByteArray linha;
    while (leitor.Proxima(linha)) lidas << linha;
    EXPECT_EQ(lidas, (QList<QByteArray>{longa, "b", "c"}));
    EXPECT_EQ(leitor.Relatorio().Forma(), text::FormaFimLinha::LfCr);
    EXPECT_EQ(leitor.Relatorio().LinhasEmBranco(), 0);
}

// What a reading reports beside its lines: the lines holding a NUL (with
// where), the blank ones, the form of the ends and a last line cut, the
// same in memory, from a device and from a file; and what a summary says.
TEST(RelatorioLeitura, DizOQueALeituraEncontrou) {
    struct Caso {
        const char* nome;
        QByteArray texto;
        QList<std::pair<int, qsizetype>> nul;
        int emBranco;
        text::FormaFimLinha forma;
        int ultimaSemFim;
        QStringList avisos;
    };
    using F = text::FormaFimLinha;
    const QList<Caso> casos{
        {"limpo_crlf", "a\r\nb\r\n", {}, 0, F::CrLf, 0, {}},
        {"so_lf", "a\nb\n", {}, 0, F::Lf, 0, {}},
        {"so_cr", "\r\r\r", {}, 3, F::Cr, 0, {}},
        {"lf_cr", "a\n\rb\n\r", {}, 0, F::LfCr, 0, {}},
        {"mistos", "a\r\nb\nc\r", {}, 0, F::Mista, 0, {}},
        {"em_branco", "a\n \t\n\nb", {}, 2, F::Lf, 4, {text::AvisoUltimaLinhaSemFim(4)}},
        {"cortada_no_numero", "1;1.234,56\r\n2;12,", {}, 0, F::CrLf, 2, {text::AvisoUltimaLinhaSemFim(2)}},
        {"nul",
         QByteArray("ab\0c\n\0\nok\n", 10),
         {{1, 3}, {2, 1}},
         0,
         F::Lf,
         0,
         {QStringLiteral("linha 1: byte NUL na posição 3"), QStringLiteral("linha 2: byte NUL na posição 1")}},
        {"vazio", "", {}, 0, F::Nenhuma, 0, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QByteArray dados = c.texto;
        QBuffer buffer(&dados);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        text::LeitorLinhas doDispositivo(buffer);
        QByteArrayView v;
        QList<bool> nulPorLinha;
        while (doDispositivo.Proxima(v)) nulPorLinha << doDispositivo.LinhaTemNul();
        for (const text::RelatorioLeitura& r : {text::SeparaLinhas(c.texto).Relatorio, doDispositivo.Relatorio()}) {
            QList<std::pair<int, qsizetype>> nul;
            for (const auto& l : r.LinhasComNul()) nul << std::pair<int, qsizetype>{l.linha, l.posicao};
            EXPECT_EQ(nul, c.nul);
            for (const auto& [linha, posicao] : c.nul) {
                EXPECT_TRUE(r.TemNul(linha)) << linha;
                EXPECT_TRUE(nulPorLinha.value(linha - 1)) << linha;
            }
            EXPECT_FALSE(r.TemNul(r.Linhas() + 1));
            EXPECT_EQ(r.LinhasEmBranco(), c.emBranco);
            EXPECT_EQ(r.Forma(), c.forma);
            EXPECT_EQ(r.UltimaSemFim(), c.ultimaSemFim);
            EXPECT_EQ(r.Avisos(), c.avisos);
            EXPECT_EQ(r.Aviso(), c.avisos.join(QLatin1Char('\n')));
        }
    }
}

// A summary names the first 20 lines holding a NUL and counts the rest, so
// a file of NULs does not give a summary of a million lines.
TEST(RelatorioLeitura, NomeiaVinteLinhasComNulEContaAsOutras) {
    QByteArray texto;
    for (int i = 0; i < 1000; ++i) texto += QByteArray("x\0\n", 3);
    const text::RelatorioLeitura r = text::SeparaLinhas(texto).Relatorio;
    EXPECT_EQ(r.LinhasComNul().size(), 1000);
    const QStringList avisos = r.Avisos();
    ASSERT_EQ(avisos.size(), 21);
    EXPECT_EQ(avisos.at(19), QStringLiteral("linha 20: byte NUL na posição 2"));
    EXPECT_EQ(avisos.at(20), QStringLiteral("mais 980 linha(s) com byte NUL, a primeira a linha 21"));
}

// A file read whole gives what the same bytes give; a file that cannot be
// opened is false with its reason, and nothing read.
TEST(LeArquivoTexto, LeOArquivoComORelatorio) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString caminho = pasta.filePath(QStringLiteral("a.txt"));
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("um\n\rdois\n\rtr\0s", 14));
    f.close();
    text::TextoLido lido;
    QString erro;
    ASSERT_TRUE(text::LeArquivoTexto(caminho, lido, &erro)) << erro.toStdString();
    EXPECT_EQ(lido.Linhas, (QList<QByteArray>{"um", "dois", QByteArray("tr\0s", 4)}));
    EXPECT_EQ(lido.Relatorio.UltimaSemFim(), 3);
    EXPECT_TRUE(lido.Relatorio.TemNul(3));
    EXPECT_EQ(lido.Relatorio.Forma(), text::FormaFimLinha::LfCr);

    EXPECT_FALSE(text::LeArquivoTexto(pasta.filePath(QStringLiteral("nao_ha.txt")), lido, &erro));
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_TRUE(lido.Linhas.isEmpty());
}

// The one opening of a file for reading, by its path: the reader of lines,
// the device for a reader that reads it twice and the bytes read whole each
// read the file, and a file that does not open (missing, a folder) reads as
// nothing, saying so and why in the system's words, naming the file.
TEST(AberturaPeloCaminho, LeOArquivoOuDizPorQueNaoAbriu) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString caminho = pasta.filePath(QStringLiteral("a.txt"));
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\xEF\xBB\xBFum\r\nJO\xC3\x83O\r\ntr");
    }
    {
        text::LeitorLinhas leitor(caminho);
        QList<QByteArray> linhas;
        QByteArray l;
        while (leitor.Proxima(l)) linhas << l;
        EXPECT_TRUE(leitor.Aberto());
        EXPECT_FALSE(leitor.Falhou());
        EXPECT_EQ(leitor.Falha(), QString());
        EXPECT_EQ(linhas, (QList<QByteArray>{"um", "JO\xC3O", "tr"}));
        EXPECT_EQ(leitor.Relatorio().UltimaSemFim(), 3);
        EXPECT_TRUE(leitor.Relatorio().MarcaUtf8());
        ASSERT_NE(leitor.Arquivo(), nullptr);
        EXPECT_EQ(leitor.Arquivo()->fileName(), caminho);
    }
    {
        const std::unique_ptr<QFileDevice> d = text::AbreLeitura(caminho);
        ASSERT_TRUE(d->isOpen());
        for (int vez = 0; vez < 2; ++vez) {
            text::LeitorLinhas leitor(*d);
            int n = 0;
            QByteArrayView l;
            while (leitor.Proxima(l)) ++n;
            EXPECT_EQ(n, 3) << vez;
            ASSERT_TRUE(d->seek(0));
        }
        EXPECT_TRUE(d->isReadable());
        EXPECT_FALSE(d->isWritable());
    }
    const std::optional<QByteArray> bytes = text::LeArquivoInteiro(caminho);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(*bytes, QByteArray("\xEF\xBB\xBFum\r\nJO\xC3\x83O\r\ntr"));

    for (const QString& ruim : {pasta.filePath(QStringLiteral("nao_ha.txt")), pasta.path()}) {
        SCOPED_TRACE(ruim.toStdString());
        text::LeitorLinhas leitor(ruim);
        QByteArray l;
        EXPECT_FALSE(leitor.Proxima(l));
        EXPECT_FALSE(leitor.Aberto());
        EXPECT_TRUE(leitor.Falhou());
        EXPECT_FALSE(leitor.MotivoSistema().isEmpty());
        EXPECT_EQ(leitor.Falha(),
                  QStringLiteral("arquivo ") + ruim + QStringLiteral(" não pode ser aberto para leitura: ") + leitor.MotivoSistema());
        EXPECT_EQ(leitor.Relatorio().Linhas(), 0);
        EXPECT_FALSE(text::AbreLeitura(ruim)->isOpen());
        QString erro;
        EXPECT_FALSE(text::LeArquivoInteiro(ruim, &erro).has_value());
        EXPECT_EQ(erro, leitor.MotivoSistema());
    }
    // A device or bytes given are always open to the reader.
    QBuffer b;
    text::LeitorLinhas doDispositivo(b);
    EXPECT_TRUE(doDispositivo.Aberto());
    EXPECT_FALSE(doDispositivo.Falhou());
    EXPECT_EQ(doDispositivo.Arquivo(), nullptr);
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
