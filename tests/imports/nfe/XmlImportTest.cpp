// The NF-e import driver: documents of every kind written by hand with
// their outcomes and rows, one note as one unit, encodings, a DOCTYPE that
// must not be followed, duplicates and events, and the real corpus twice.

#include "XmlStoreFixture.h"

#include "fb/Query.h"
#include "imports/nfe/ContextoImportacaoXml.h"
#include "imports/nfe/SinkLinhasXml.h"
#include "imports/nfe/TNfeTxt2.h"
#include "imports/nfe/Tdmxmlfb2.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMap>

using namespace xmlteste;
using R = ResultadoImportacaoXml;

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

QByteArray Hash(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// The outcome as one line: kind, then what matters for it.
QString Linha(const R& r) {
    QString t = NomeResultadoXml(r.tipo);
    if (r.tipo == R::Tipo::Nota) t += QLatin1Char(' ') + r.situacao;
    if (r.tipo == R::Tipo::NaoImportado) t += QLatin1Char(' ') + r.raiz;
    if (r.tipo == R::Tipo::Erro) t += QLatin1Char(' ') + r.leitor + QLatin1Char(' ') + r.tabela;
    return t;
}

// A batch over the files of a folder, in name order.
QMap<QString, R> ImportaPasta(ContextoImportacaoXml& ctx, const QString& pasta, const QString& descricao) {
    QMap<QString, R> r;
    EXPECT_TRUE(ctx.InicializaImportaXmlNfe(QString(), descricao));
    for (const QString& nome : QDir(pasta).entryList({S("*.xml")}, QDir::Files, QDir::Name)) {
        ctx.AtribuiArquivoAtualXml(pasta, nome);
        ctx.Nfe().Limpa();
        r.insert(nome, ctx.ImportaArquivoXml());
    }
    ctx.ZeraImportacaoAtual();
    return r;
}

}  // namespace

// ==================================================================== corpus

// The 59 real files copied to a temporary folder and imported twice into
// one store. Outcomes, situations and warnings as the corpus's description
// gives them, file by file; every file's bytes unchanged.
TEST(XmlImportCorpus, TheCorpusTwiceWithItsOutcomesSituationsAndWarnings) {
    Armazem a;
    ASSERT_TRUE(a.xml->AbreBancoDeDados()) << a.xml->MensagemFalha;
    const QString pasta = a.pasta.file(S("nfe"));
    ASSERT_TRUE(QDir().mkpath(pasta));
    const QDir origem(testsupport::corpusPath(S("nfe")));
    QMap<QString, QByteArray> antes;
    for (const QString& nome : origem.entryList({S("*.xml")}, QDir::Files, QDir::Name)) {
        ASSERT_TRUE(QFile::copy(origem.filePath(nome), pasta + QLatin1Char('/') + nome));
        antes.insert(nome, Hash(pasta + QLatin1Char('/') + nome));
    }
    ASSERT_EQ(antes.size(), 59);

    // By file number, from the corpus's description.
    const QMap<QString, QString> situacoes{{"09", "CANCELADA"},      {"26", "CANCELADA"},     {"27", "CANCELADA"},
                                           {"53", "CANCELADA"},      {"16", "DENEGADA"},      {"11", "NAO AUTORIZADA"},
                                           {"48", "SEM PROTOCOLO"}, {"59", "SEM PROTOCOLO"}};
    const QStringList eventos{"10", "24", "25", "28", "40", "50"};
    const QStringList semProtocolo{"01", "17", "18", "22", "23", "37", "38", "39", "49"};
    const QStringList digito{"08", "26", "27", "29", "54"};
    const QStringList idProtocolo{"08", "54", "58"};

    ContextoImportacaoXml& ctx = a.xml->Importacao();
    const QMap<QString, R> primeira = ImportaPasta(ctx, pasta, S("corpus"));
    for (auto it = primeira.begin(); it != primeira.end(); ++it) {
        const QString n = it.key().left(2);
        const R& r = it.value();
        SCOPED_TRACE(it.key().toStdString());
        QString esperado;
        if (eventos.contains(n)) esperado = S("EVENTO");
        else if (semProtocolo.contains(n)) esperado = S("NAO_IMPORTADO NFe");
        else if (n == QLatin1String("55")) esperado = S("NAO_IMPORTADO enviNFe");
        else esperado = S("NOTA");
        QString obtido = Linha(r);
        if (r.tipo == R::Tipo::Nota) obtido = S("NOTA");
        EXPECT_EQ(obtido, esperado) << r.mensagem.toStdString();
        const bool avisaDigito = r.avisos.filter(S("dígito verificador")).size() == 1;
        const bool avisaId = r.avisos.filter(S("difere da chave do protocolo")).size() == 1;
        EXPECT_EQ(avisaDigito, digito.contains(n)) << r.avisos.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(avisaId, idProtocolo.contains(n)) << r.avisos.join(QLatin1Char('\n')).toStdString();
    }
    // The synthetic note: its random protocol status is no code, its unit
    // prices have more digits than an exact number holds.
    EXPECT_EQ(primeira.value(S("59_notaprocessada.xml")).avisos.filter(S("cStat 'OK'")).size(), 1);
    EXPECT_EQ(primeira.value(S("59_notaprocessada.xml")).avisos.filter(S("9999999999,9999999999 arredondado")).size(), 2);

    // The situations after the batch: cancellations that came after their
    // note (28 after 27) count as well.
    QMap<QString, QString> porArquivo;
    for (const QString& l : Linhas(a.Caminho(), S("SELECT E.NOMEARQ, N.SITUACAO FROM X000_ARQXML E "
                                                  "JOIN VIEW_TABNOTAS N ON N.CODIGONFE = E.CODIGONFE")))
        porArquivo.insert(l.section(QLatin1Char('|'), 0, 0).left(2), l.section(QLatin1Char('|'), 1));
    EXPECT_EQ(porArquivo.size(), 43);
    for (auto it = porArquivo.begin(); it != porArquivo.end(); ++it)
        EXPECT_EQ(it.value(), situacoes.value(it.key(), S("AUTORIZADA"))) << it.key().toStdString();

    // The second import stores nothing new.
    const QMap<QString, R> segunda = ImportaPasta(ctx, pasta, S("de novo"));
    QMap<QString, int> tipos;
    for (const R& r : segunda) ++tipos[Linha(r)];
    EXPECT_EQ(tipos, (QMap<QString, int>{{"DUPLICADA", 43},
                                         {"EVENTO_DUPLICADO", 6},
                                         {"NAO_IMPORTADO NFe", 9},
                                         {"NAO_IMPORTADO enviNFe", 1}}));
    EXPECT_EQ(Linhas(a.Caminho(), S("SELECT COUNT(*) FROM X000_ARQXML")), QStringList{"43"});
    EXPECT_EQ(Linhas(a.Caminho(), S("SELECT COUNT(*) FROM X380_EVENTOS")), QStringList{"8"});
    for (auto it = antes.begin(); it != antes.end(); ++it)
        EXPECT_EQ(Hash(pasta + QLatin1Char('/') + it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(QDir(pasta).entryList(QDir::Files).size(), 59);
}
