// Every grid of the control tool that lists stored notes shows the TEXTO
// column in each note's own encoding: a note written in UTF-8 and one written
// in Windows-1252 read the same letters in the grid's cells, whichever page
// lists them.

#include "MiradutoFixture.h"

#include "common/Rotinasgerais.h"
#include "fb/Query.h"
#include "text/Cp1252.h"
#include "tools/xmlcontrol/Classe_tinfservico.h"
#include "tools/xmlcontrol/PaginaBaixaXmls.h"
#include "tools/xmlcontrol/PaginaDesempenhoMiraduto.h"
#include "tools/xmlcontrol/PaginaDivergenciasMiraduto.h"
#include "tools/xmlcontrol/PaginasXmlsMiraduto.h"
#include "tools/xmlcontrol/TFrMiraduto.h"
#include "tools/xmlcontrol/Tdmarquivos.h"
#include "ui/DBGrid.h"
#include "ui/QueryModel.h"

#include <QDir>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

using namespace miradutoteste;

namespace {

const QString C = QStringLiteral("11222333000181");

QString K(int n) { return QStringLiteral("2919031122233300028155002") + QStringLiteral("%1").arg(n, 19, 10, QLatin1Char('0')); }

// Note 1 as a file written in UTF-8 holds it (its declaration says so), note
// 2 as one written in Windows-1252; both issued by the selection to itself in
// March 2019, so every list of the selection's month holds both.
const QByteArray kUtf8 =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc><natOp>Venda produ\xC3\xA7\xC3\xA3o</natOp>"
    "<xNome>Jo\xC3\xA3o</xNome><xMun>S\xC3\xA3o Paulo</xMun></nfeProc>";
const QByteArray kCp1252 =
    "<?xml version=\"1.0\" encoding=\"windows-1252\"?><nfeProc><xLgr>Rua Ant\xF4nio Frederico</xLgr></nfeProc>";

struct Grades {
    Grades() {
        miradutoteste::AbreControle(p, m, C);
        w = std::make_unique<miraduto::TFrMiraduto>();
        baixa = new miraduto::PaginaBaixaXmls(*p.w);
        fb::Query q(p.db->db, &p.db->tr);
        for (const auto& [n, texto] : {std::pair<int, QByteArray>{1, kUtf8}, {2, kCp1252}}) {
            q.setSql(QStringLiteral("INSERT INTO A3_TEXTOXML (CHAVE, CNPJ_EMIT, CNPJ_DEST, DATA_EMISSAO, ANO_EMISSAO, "
                                    "MES_EMISSAO, TEXTO, CHAVE2) VALUES ('%1', %2, %2, '2019-03-0%3', 2019, 3, :TEXTO, 'NFe%1')")
                         .arg(K(n), C)
                         .arg(n));
            q.ParamByName(QStringLiteral("TEXTO")).setAsBlob(texto);
            q.ExecSQL();
            q.Close();
        }
        p.db->CommitRetaining();
        p.dialogos.clear();
    }
    ~Grades() {
        w.reset();
        if (p.w) p.w->FormClose();
        miraduto::dmarquivos = nullptr;
        miraduto::ServicoAtual.Limpa();
    }
    // What the grid shows in the TEXTO cell of the note's row.
    static QString Celula(ui::DBGrid* g, int nota) {
        fb::Query* q = g->DataSet();
        if (!q || !q->Active()) return QStringLiteral("<grade fechada>");
        ui::QueryModel* modelo = g->queryModel();
        int coluna = -1;
        for (int i = 0; i < modelo->ColumnCount(); ++i)
            if (modelo->columnFieldName(i).compare(QLatin1String("TEXTO"), Qt::CaseInsensitive) == 0) coluna = i;
        if (coluna < 0) return QStringLiteral("<sem coluna TEXTO>");
        const QString chaveCampo = q->FieldIndex(QStringLiteral("CHAVE")) >= 0 ? QStringLiteral("CHAVE") : QStringLiteral("CHAVE_XML");
        q->FetchAll();
        for (int linha = 0; linha < modelo->rowCount(); ++linha)
            if (q->FieldAt(linha, q->FieldIndex(chaveCampo)).AsString().trimmed() == K(nota))
                return modelo->data(modelo->index(linha, coluna)).toString();
        return QStringLiteral("<nota ausente>");
    }

    Programa p;
    std::unique_ptr<miraduto::Tdmarquivos> m;
    std::unique_ptr<miraduto::TFrMiraduto> w;
    miraduto::PaginaBaixaXmls* baixa = nullptr;
};

}  // namespace

TEST(MiradutoStoredNoteGrids, EveryGridOfStoredNotesShowsEachNoteInItsOwnEncoding) {
    Grades t;
    struct Grade {
        const char* nome;
        // Opens the list through its window and gives its grid.
        std::function<ui::DBGrid*()> abre;
    };
    const auto detalhe = [&t]() -> miraduto::DetalheDesempenho& {
        t.w->BitBtn10->click();
        emit t.w->Desempenho->DBGrid5->doubleClicked(QModelIndex());  // March, the only row
        return *t.w->Desempenho->Detalhe;
    };
    const Grade grades[] = {
        {"Arquivos Xml's registrados",
         [&] {
             t.w->Button3->click();
             return t.w->Registrados->DBGrid3;
         }},
        {"XML's sem chaves SEFAZ",
         [&] {
             t.w->Button7->click();
             return t.w->Consultas->DBGrid13;
         }},
        {"Baixa todos os xmls",
         [&] {
             t.p.dialogos.answerYes();
             t.p.w->Button9->click();
             return t.baixa->DBGrid2;
         }},
        {"Abre consulta", [&] {
             t.p.w->Button14->click();
             return t.p.w->DBGrid3;
         }},
        {"EMITIDAS", [&] { return detalhe().Emitidas.grade; }},
        {"DESTINATÁRIO", [&] { return detalhe().Destinatario.grade; }},
        {"ARQUIVOS SEM CHAVES SEFAZ", [&] { return detalhe().XmlsSemChaves.grade; }},
    };
    for (const Grade& g : grades) {
        SCOPED_TRACE(g.nome);
        ui::DBGrid* grade = g.abre();
        ASSERT_TRUE(Erros(t.p.dialogos).isEmpty()) << Erros(t.p.dialogos).join('\n');
        const QString utf8 = Grades::Celula(grade, 1);
        EXPECT_TRUE(utf8.contains(QStringLiteral("<natOp>Venda produção</natOp>"))) << utf8;
        EXPECT_TRUE(utf8.contains(QStringLiteral("<xNome>João</xNome><xMun>São Paulo</xMun>"))) << utf8;
        const QString cp1252 = Grades::Celula(grade, 2);
        EXPECT_TRUE(cp1252.contains(QStringLiteral("<xLgr>Rua Antônio Frederico</xLgr>"))) << cp1252;
    }
}

// "Exporta HTML" of the stored files without a key writes each note's text
// in its own letters, as the grid shows it: the page is in the Windows code
// page, the UTF-8 note read as UTF-8 and the Windows-1252 one as it is.
TEST(MiradutoStoredNoteGrids, TheExportOfTheFilesWithoutAKeyWritesEachNoteInItsOwnLetters) {
    Grades t;
    t.w->BitBtn10->click();
    emit t.w->Desempenho->DBGrid5->doubleClicked(QModelIndex());  // March, the only row
    miraduto::DetalheDesempenho& d = *t.w->Desempenho->Detalhe;
    ASSERT_TRUE(Erros(t.p.dialogos).isEmpty()) << Erros(t.p.dialogos).join('\n');
    const QString html = QDir::toNativeSeparators(Rotinasgerais::PastaExportaHtml() + "/ArqXmlSemChavesSefaz.html");
    t.p.dialogos.clear();
    t.p.dialogos.answerSaveFile(html).answerNo();
    d.Button20->click();
    ASSERT_TRUE(Erros(t.p.dialogos).isEmpty()) << Erros(t.p.dialogos).join('\n');
    const QString pagina = text::Cp1252::decode(Le(html));
    EXPECT_TRUE(pagina.contains(QStringLiteral("&lt;natOp&gt;Venda produção&lt;/natOp&gt;"))) << pagina;
    EXPECT_TRUE(pagina.contains(QStringLiteral("&lt;xNome&gt;João&lt;/xNome&gt;&lt;xMun&gt;São Paulo&lt;/xMun&gt;"))) << pagina;
    EXPECT_TRUE(pagina.contains(QStringLiteral("&lt;xLgr&gt;Rua Antônio Frederico&lt;/xLgr&gt;"))) << pagina;
    // The other columns as before: the key and the CNPJs as their text.
    EXPECT_TRUE(pagina.contains(QStringLiteral("<td>") + K(1))) << pagina;
    EXPECT_TRUE(pagina.contains(QStringLiteral("<th>TEXTO</th>"))) << pagina;
}
