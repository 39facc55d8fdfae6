// The openers and pickers of the registers other than the offices and the
// users: what each returns for a double-clicked row, for Esc and for a
// double-click on an empty grid, and that no grid keeps a pooled query.

#include "ApplicationRegisters.h"

#include "app/TFrInicial.h"
#include "registers/Triagemcadastrosapl.h"

#include <QPlainTextEdit>
#include <QPushButton>

using registros::CadastroPagina;

namespace {

// Runs the modal pickers without an event loop. A test seeds rows, hands a script to Roteiro and
// calls an entry of the window w; the entry shows the window, which runs the script, and the test
// then compares the returned record, flattened to text, and looks for grids and pooled queries
// still held.
class RegisterPickers : public ApplicationRegisters {
protected:
    // Shows the window through a script: the script acts on the page; the
    // window's result at its end is the modal result.
    void Roteiro(const std::function<void()>& acao) {
        // The script is copied into the hook and runs later, when an entry shows the window, so
        // locals it captures by reference must outlive that call. The result is set to 0 first
        // because w is shown many times in a test, and a result left by the previous showing would
        // otherwise pass for this one's.
        w->MostraModal = [this, acao] {
            w->setResult(0);
            acao();
            return w->result();
        };
    }
    // Emits the grid's signal directly, with no mouse event, so the page's handler sees the grid's
    // current row. Move the grid with VaiPara first to choose another row.
    static void DuploClique(CadastroPagina* p) { emit p->Grade->doubleClicked(p->Grade->currentIndex()); }
    // Esc closes the window as not confirmed.
    void Esc() { w->done(2); }
    // Whether every page control above the page shows the page's branch.
    bool Mostrada(QWidget* pagina) const {
        // Page controls that do not contain the page are skipped. One that does must have as
        // active page either the page itself or a parent of it, so a wrong tab at an outer level
        // is enough for false. A page inside no page control counts as shown.
        for (ui::PageControl* c : w->findChildren<ui::PageControl*>())
            if (c->isAncestorOf(pagina) && !(c->ActivePage() == pagina || c->ActivePage()->isAncestorOf(pagina)))
                return false;
        return true;
    }
};

// These three turn records of different types into one comparable string. Empty fields stay
// visible between the bars: a blank record of flag, code and two texts gives "0|0||".
QString Ok(bool ok) { return ok ? QStringLiteral("1") : QStringLiteral("0"); }
QString Une(const QStringList& l) { return l.join(QLatin1Char('|')); }
QString N(int n) { return QString::number(n); }

// One picker entry with its data and both expected results. The texts are compared field by field
// in the order in which chama joins them, so a field added there needs its place in escolhido and
// in vazio too.
struct Caso {
    const char* entrada;
    QStringList linhas;       // two rows of the register; the second is chosen
    // A pointer to member, because the table is built without a window; the test binds it to its
    // own w.
    CadastroPagina* TFrCadastrosApl::*pagina;
    const char* coluna;       // the column that finds the chosen row
    const char* valor;
    // Calling it opens the window and so runs the script last given to Roteiro.
    std::function<QString(TFrCadastrosApl&)> chama;  // the entry, its result as text
    const char* escolhido;    // result over the chosen row
    // Expected both after Esc and on an empty register. Numbers read 0 and most texts are empty,
    // but some records keep their code as text and still give "0".
    const char* vazio;        // result when nothing was chosen
};

using T = TFrCadastrosApl;

// Each case uses a database table of its own, so the rows inserted for one case do not fill the
// register of a later one. Keep that when adding a case, since the test begins with the register
// empty.
const std::vector<Caso>& Casos() {
    // Built once, on the first call; the returned reference stays valid for the whole run.
    static const std::vector<Caso> c{
        {"SelecionaInfFiscalFecham",
         {"INSERT INTO AA0428_INFFIS_FECHAM (CODIGO, DESCRICAO, TEXTO) VALUES (1, 'A', 'x')",
          "INSERT INTO AA0428_INFFIS_FECHAM (CODIGO, DESCRICAO, TEXTO) VALUES (2, 'FIM', 'atenciosamente')"},
         &T::PaginaInfFiscalFecham, "CODIGO", "2",
         [](T& w) { auto r = w.SelecionaInfFiscalFecham(); return Une({Ok(r.ok), N(r.CODIGO), r.DESCRICAO, r.TEXTO}); },
         "1|2|FIM|atenciosamente", "0|0||"},
        {"SelecionaInfFiscalIntrod",
         {"INSERT INTO AA0427_INFFIS_INTROD (CODIGO, DESCRICAO, TEXTO) VALUES (1, 'A', 'x')",
          "INSERT INTO AA0427_INFFIS_INTROD (CODIGO, DESCRICAO, TEXTO) VALUES (3, 'INTRO', 'senhor')"},
         &T::PaginaInfFiscalIntrod, "CODIGO", "3",
         [](T& w) { auto r = w.SelecionaInfFiscalIntrod(); return Une({Ok(r.ok), N(r.CODIGO), r.DESCRICAO, r.TEXTO}); },
         "1|3|INTRO|senhor", "0|0||"},
        {"SelecionaInfFiscalTitulo",
         {"INSERT INTO AA0426_INFFIS_TITULOS (CODIGO, DESCRICAO, TITULO1, TITULO2, TITULO3, TITULO4) "
          "VALUES (1, 'A', 'a', 'b', 'c', 'd')",
          "INSERT INTO AA0426_INFFIS_TITULOS (CODIGO, DESCRICAO, TITULO1, TITULO2, TITULO3, TITULO4) "
          "VALUES (4, 'PADRAO', 'UM', 'DOIS', 'TRES', 'QUATRO')"},
         &T::PaginaInfFiscalTitulos, "CODIGO", "4",
         [](T& w) {
             // The four titles hold different texts, and the first and last are compared, so
             // titles read in the wrong order would show at the ends.
             auto r = w.SelecionaInfFiscalTitulo();
             return Une({Ok(r.ok), N(r.CODIGO), r.DESCRICAO, r.TITULO1, r.TITULO4});
         },
         "1|4|PADRAO|UM|QUATRO", "0|0|||"},
        {"SelecionaSocio",
         {"INSERT INTO AA0110_CAD_SOCIOS VALUES (111, 'Beltrano', 'F', NULL)",
          "INSERT INTO AA0110_CAD_SOCIOS VALUES (22333444000155, 'Firma', 'J', NULL)"},
         &T::PaginaCadSocios, "NOME", "Firma",
         [](T& w) { auto r = w.SelecionaSocio(); return Une({Ok(r.ok), r.CPF_CNPJ, r.NOME, r.TIPO}); },
         "1|22333444000155|Firma|J", "0|||"},
        {"SelecionaMotivoIndeferimento",
         {"INSERT INTO VIST_MOTIVOS_INDEF (CODIGO, DESCRICAO) VALUES (1, 'PRAZO')",
          "INSERT INTO VIST_MOTIVOS_INDEF (CODIGO, DESCRICAO, TEXTO_LEGAL) VALUES (2, 'FALTA DOC', 'art. 5')"},
         &T::PaginaMotivosIndef, "CODIGO", "2",
         [](T& w) {
             // TEXTO_LEGAL is given for the chosen row and left out of the other, so text in the
             // result can come from the second row alone.
             auto r = w.SelecionaMotivoIndeferimento();
             return Une({Ok(r.ok), N(r.CODIGO), r.DESCRICAO, r.TEXTO_LEGAL});
         },
         "1|2|FALTA DOC|art. 5", "0|0||"},
        {"SelecionaMotivoCancelamento",
         {"INSERT INTO VIST_MOTIVOS_CANC (CODIGO, DESCRICAO) VALUES (1, 'DUPLICIDADE')",
          "INSERT INTO VIST_MOTIVOS_CANC (CODIGO, DESCRICAO, TEXTO_PARECER) VALUES (7, 'ERRO', 'cancela-se')"},
         &T::PaginaMotivosCanc, "CODIGO", "7",
         [](T& w) {
             // As with the refusal reasons, only the chosen row has the long text; a picker that
             // read the first row would return it empty.
             auto r = w.SelecionaMotivoCancelamento();
             return Une({Ok(r.ok), N(r.CODIGO), r.DESCRICAO, r.TEXTO_PARECER});
         },
         "1|7|ERRO|cancela-se", "0|0||"},
        {"SelecionaTituloParecer",
         {"INSERT INTO AA020_TITULO_PARECERES (CODIGO, DESCRICAO) VALUES (1, 'A')",
          "INSERT INTO AA020_TITULO_PARECERES (CODIGO, DESCRICAO, OBSERVACOES) VALUES (2, 'PARECER', 'obs')"},
         &T::PaginaTitulosPareceres, "CODIGO", "2",
         [](T& w) {
             // OBSERVACOES is filled in the second row only, which ties the last field of the
             // result to the chosen row.
             auto r = w.SelecionaTituloParecer();
             return Une({Ok(r.ok), N(r.CODIGO), r.DESCRICAO, r.OBSERVACOES});
         },
         "1|2|PARECER|obs", "0|0||"},
        {"SelecionaContribuinte",
         {"INSERT INTO AA000_CADCONTRIB (CODIGO, ANTCOD_EMP, ANTCOD_ESTAB, INSCRICAO, CNPJ, NOME) "
          "VALUES (1, 0, 0, 1001, 11222333000181, 'ALFA')",
          "INSERT INTO AA000_CADCONTRIB (CODIGO, ANTCOD_EMP, ANTCOD_ESTAB, INSCRICAO, CNPJ, NOME) "
          "VALUES (2, 0, 0, 2002, 44555666000199, 'BETA')"},
         &T::PaginaCadContrib, "INSCRICAO", "2002",
         [](T& w) { auto r = w.SelecionaContribuinte(); return Une({Ok(r.ok), N(r.INSCRICAO), r.CNPJ, r.NOME}); },
         "1|2002|44555666000199|BETA", "0|0||"},
        {"SelecionaDivisoriaAnexo",
         {"INSERT INTO AA_021DIV_ANEXOS VALUES (1, 'ANEXO I', 'NOTAS', 1, NULL)",
          "INSERT INTO AA_021DIV_ANEXOS VALUES (6, 'ANEXO II', 'LIVROS', 2, NULL)"},
         &T::PaginaDivAnexos, "CODIGO", "6", [](T& w) { return N(w.SelecionaDivisoriaAnexo()); }, "6", "0"},
        {"SelecionaMunicipio",
         {"INSERT INTO AA_010CAD_MUNIC (CODIGO, NOME, COD_SEFAZ, UF) VALUES (7, 'PATOS', 1, 'PB')",
          "INSERT INTO AA_010CAD_MUNIC (CODIGO, NOME, COD_SEFAZ, UF) VALUES (9, 'SOUSA', 2, 'PB')"},
         &T::PaginaMunicipios, "CODIGO", "9", [](T& w) { return N(w.SelecionaMunicipio()); }, "9", "0"},
        {"SelecionaProcTipo",
         {"INSERT INTO VIST_PROC_TIPOS (CODIGO, DESCRICAO) VALUES (1, 'A')",
          "INSERT INTO VIST_PROC_TIPOS (CODIGO, DESCRICAO) VALUES (12, 'RESTITUICAO')"},
         &T::PaginaProcTipos, "CODIGO", "12",
         [](T& w) { auto r = w.SelecionaProcTipo(); return Une({Ok(r.ok), r.codigo, r.descricao}); },
         "1|12|RESTITUICAO", "0|0|"},
        {"SelecionaProcFormato",
         {"INSERT INTO VIST_PROC_FORMATOS (CODIGO, DESCRICAO) VALUES (1, 'A')",
          "INSERT INTO VIST_PROC_FORMATOS (CODIGO, DESCRICAO) VALUES (3, 'DIGITAL')"},
         &T::PaginaProcFormatos, "CODIGO", "3",
         [](T& w) { auto r = w.SelecionaProcFormato(); return Une({Ok(r.ok), r.codigo, r.descricao}); },
         "1|3|DIGITAL", "0|0|"},
        {"SelecionaProcCateg",
         {"INSERT INTO VIST_PROC_CATEG (CODIGO, DESCRICAO) VALUES (1, 'A')",
          "INSERT INTO VIST_PROC_CATEG (CODIGO, DESCRICAO) VALUES (5, 'URGENTE')"},
         &T::PaginaProcCateg, "CODIGO", "5",
         [](T& w) { auto r = w.SelecionaProcCateg(); return Une({Ok(r.ok), r.codigo, r.descricao}); },
         "1|5|URGENTE", "0|0|"},
        {"SelecionaServidor",
         {"INSERT INTO VIST_SERVIDOR (CADASTRO, NOME, CARGO) VALUES (10, 'CARLA', 'AFRE')",
          "INSERT INTO VIST_SERVIDOR (CADASTRO, NOME, CARGO) VALUES (20, 'DAVI', 'AUDITOR')"},
         &T::PaginaServidores, "CADASTRO", "20",
         [](T& w) { auto r = w.SelecionaServidor(); return Une({Ok(r.ok), r.cadastro, r.nome, r.cargo}); },
         "1|20|DAVI|AUDITOR", "0|0||"},
        {"SelecionaOsApl",
         {"INSERT INTO AA101_OSAPL (CODIGO, DATA, CAMPO1) VALUES (5, '2021-02-01', 7)",
          "INSERT INTO AA101_OSAPL (CODIGO, DATA, CAMPO1, CODIGOIMP) VALUES (8, '2022-03-04', 9, 2)"},
         &T::PaginaOsApl, "CODIGO", "8",
         [](T& w) {
             // The date comes back as day/month/year text: the stored 2022-03-04 is expected as
             // 04/03/2022. Day and month differ, so a swap would fail. With nothing chosen the
             // date is empty while the code, also text, is "0".
             auto r = w.SelecionaOsApl();
             return Une({Ok(r.ok), r.codigo, r.data, N(r.CAMPO1), N(r.CODIGOIMP)});
         },
         "1|8|04/03/2022|9|2", "0|0||0|0"},
        {"SelecionaTipoParecer",
         {"INSERT INTO VIST_PARECER_TIPO (CODIGO, DESCRICAO, DEFERE) VALUES (1, 'A', 'N')",
          "INSERT INTO VIST_PARECER_TIPO (CODIGO, DESCRICAO, DEFERE) VALUES (3, 'FAVORAVEL', 'S')"},
         &T::PaginaTiposParecer, "CODIGO", "3",
         [](T& w) { auto r = w.SelecionaTipoParecer(); return Une({Ok(r.ok), N(r.CODIGO), r.descricao, r.defere}); },
         "1|3|FAVORAVEL|S", "0|0||"},
        {"SelecionaParecerPadrao",
         {"INSERT INTO VIST_PARECERES_PADRAO (CODIGO, DESCRICAO, TEXTO, DEFERE, TIPO_PARECER) "
          "VALUES (1, 'A', 'um', 'N', 1)",
          "INSERT INTO VIST_PARECERES_PADRAO (CODIGO, DESCRICAO, TEXTO, DEFERE, TIPO_PARECER) "
          "VALUES (4, 'B', 'defere-se', 'S', 3)"},
         &T::PaginaPareceresPadrao, "CODIGO", "4",
         [](T& w) {
             // The opinion's text, its DEFERE flag and its type are compared, but not DESCRICAO.
             // The type is a number, hence the 0 that ends the blank result.
             auto r = w.SelecionaParecerPadrao();
             return Une({Ok(r.ok), N(r.CODIGO), r.TEXTO, r.DEFERE, N(r.TIPO_PARECER)});
         },
         "1|4|defere-se|S|3", "0|0|||0"},
        {"SelecionaAutoridade",
         {"INSERT INTO VIST_AUTORIDADES (CODIGO, NOME, CADASTRO, SETOR, CARGO) VALUES (1, 'A', '1', 'S', 'C')",
          "INSERT INTO VIST_AUTORIDADES (CODIGO, NOME, CADASTRO, SETOR, CARGO) "
          "VALUES (5, 'EVA', '77', 'GERENCIA', 'GERENTE')"},
         &T::PaginaAutoridades, "CODIGO", "5",
         [](T& w) {
             // CODIGO is text here and is expected empty, not "0", when nothing was chosen: the
             // blank result is the flag followed by five empty fields.
             auto r = w.SelecionaAutoridade();
             return Une({Ok(r.ok), r.CODIGO, r.NOME, r.CADASTRO, r.SETOR, r.CARGO});
         },
         "1|5|EVA|77|GERENCIA|GERENTE", "0|||||"},
        {"SelecionaTipoAnexoParecer",
         {"INSERT INTO VIST_CAD_ANEXOS (CODIGO, DESCRICAO) VALUES (1, 'PROCURACAO')",
          "INSERT INTO VIST_CAD_ANEXOS (CODIGO, DESCRICAO) VALUES (4, 'CONTRATO')"},
         &T::PaginaTiposAnexosParecer, "CODIGO", "4", [](T& w) { return N(w.SelecionaTipoAnexoParecer()); }, "4",
         "0"},
    };
    return c;
}

// Takes each case through the empty register, Esc over rows and two picks in a row, always on the
// same window, so state left by one showing would disturb the next.
TEST_F(RegisterPickers, EachEntryReturnsTheDoubleClickedRowAndNothingOnEscOrOnAnEmptyGrid) {
    for (const Caso& c : Casos()) {
        SCOPED_TRACE(c.entrada);
        CadastroPagina* p = w.get()->*c.pagina;
        // Empty register: the double-click leaves the window open; Esc.
        bool ficouAberta = false;
        // Only installs the script; it runs inside c.chama below. That is why ficouAberta is
        // checked after the call and not before it.
        Roteiro([&] {
            DuploClique(p);
            // Roteiro set the result to 0 just before, so it is still 0 only if the double-click
            // did not close the window with a result.
            ficouAberta = w->result() == 0;
            Esc();
        });
        // Must be the first use of the register in this case, while its table still has no rows.
        EXPECT_EQ(c.chama(*w), QString::fromLatin1(c.vazio));
        EXPECT_TRUE(ficouAberta);
        // No query of the pool may still be in use once the picker has returned; the count would
        // otherwise grow with each showing.
        EXPECT_EQ(dm->pool().Ocupados(), 0);

        // Inserted only now, because the step above needs the table empty.
        for (const QString& s : c.linhas) Sql(s);
        // Esc over rows.
        Roteiro([&] { Esc(); });
        // The grid stands on a row when Esc comes, yet the result must equal that of an empty
        // register: a current row is not a chosen one.
        EXPECT_EQ(c.chama(*w), QString::fromLatin1(c.vazio));
        // The picker has to detach the grid as well, since the query it displayed goes back to the
        // pool.
        EXPECT_EQ(p->Grade->dataSource(), nullptr);
        EXPECT_EQ(dm->pool().Ocupados(), 0);

        // The chosen row, twice in a row: each time the register is shown
        // anew from its first row.
        for (int vez = 0; vez < 2; ++vez) {
            // Lives outside the script because it is filled while the window is shown and compared
            // after the entry has returned.
            QString primeira;
            Roteiro([&] {
                // Read before VaiPara moves the grid, so it holds the row on which the register
                // opened. The const access is enough, as the field is only read.
                primeira = std::as_const(*p->Dados()).FieldByName(QLatin1String(c.coluna)).AsString();
                // The chosen row is the second of the two, so a picker that returned the opening
                // row would fail.
                VaiPara(p->Grade, c.coluna, QString::fromLatin1(c.valor));
                DuploClique(p);
            });
            // Read as UTF-8, while the values used for the search are read as Latin-1; an accented
            // value in those would need the same treatment as here.
            EXPECT_EQ(c.chama(*w), QString::fromUtf8(c.escolhido));
            // Matters in the second round: the first one left the grid on the chosen row, and the
            // register must not open there again. For the code 2 of the first case, it must open
            // on 1 both times.
            EXPECT_NE(primeira, QString::fromLatin1(c.valor));
            EXPECT_EQ(p->Grade->dataSource(), nullptr);
            EXPECT_EQ(dm->pool().Ocupados(), 0);
        }
    }
}

// Goes down group, subgroup and item in one showing. The result has to carry all three levels, and
// the three grids have to be released together.
TEST_F(RegisterPickers, TheDocumentPickerReturnsTheItemWithItsSubgroupAndGroupAndReleasesTheThreeLevels) {
    Sql("INSERT INTO AA_INTIMA_DOC01_GRUPO VALUES (1, 'CONTABEIS')");
    Sql("INSERT INTO AA_INTIMA_DOC01_GRUPO VALUES (2, 'LIVROS')");
    // The second value is the parent group. Subgroups 4 and 5 belong to group 2 and subgroup 6 to
    // group 1, so each level has a row besides the right one.
    Sql("INSERT INTO AA_INTIMA_DOC02_SUBGR VALUES (4, 2, 'Saídas')");
    Sql("INSERT INTO AA_INTIMA_DOC02_SUBGR VALUES (5, 2, 'Entradas')");
    Sql("INSERT INTO AA_INTIMA_DOC02_SUBGR VALUES (6, 1, 'Balanços')");
    Sql("INSERT INTO AA_INTIMA_DOC03_ITEM VALUES (11, 5, 'Registro de entradas')");
    Sql("INSERT INTO AA_INTIMA_DOC03_ITEM VALUES (12, 5, 'Notas de entrada')");
    // Belongs to subgroup 4, so it must be missing from the items listed for subgroup 5.
    Sql("INSERT INTO AA_INTIMA_DOC03_ITEM VALUES (13, 4, 'Notas de saída')");
    // Each level is filled from the row chosen above it, so the order of the steps is fixed: group
    // 2, then subgroup 5, then the item.
    const auto desce = [this](int ate) {
        VaiPara(w->DBGrid15, "CODIGO", "2");
        DuploClique(w->PaginaIntimaDocGrupo);
        VaiPara(w->DBGrid16, "CODIGO", "5");
        DuploClique(w->PaginaIntimaDocSubGrupo);
        // Proves the filter by subgroup: item 13 hangs from subgroup 4 and is not listed.
        EXPECT_EQ(Lista(w->DBGrid17, "CODIGO"), (QStringList{"11", "12"}));
        if (ate == 0) return Esc();
        VaiPara(w->DBGrid17, "CODIGO", QString::number(ate));
        DuploClique(w->PaginaIntimaDocItem);
    };
    // The parent codes held in the subgroup and in the item are included, so a result mixing
    // branches would show: item 12 must name subgroup 5, and subgroup 5 must name group 2.
    const auto texto = [](const TIntIntimaDocLivro& r) {
        return Une({Ok(r.Pronto()), N(r.Grupo.CODIGO), r.Grupo.DESCRICAO, N(r.SubGrupo.CODIGO),
                    N(r.SubGrupo.CODIGO_GRUPO), r.SubGrupo.DESCRICAO, N(r.Item.CODIGO), N(r.Item.CODIGO_SUBGRUPO),
                    r.Item.DESCRICAO});
    };
    struct {
        int item;  // 0: Esc from the items level
        // Esc at the items level blanks the group and the subgroup too, although both had been
        // double-clicked on the way down.
        QString esperado;
    } const casos[] = {{12, "1|2|LIVROS|5|2|Entradas|12|5|Notas de entrada"}, {0, "0|0||0|0||0|0|"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.item);
        Roteiro([&] { desce(c.item); });
        EXPECT_EQ(texto(w->SelecionaDocLivro()), c.esperado);
        // The script opened all three levels, so a release of the last grid alone would not be
        // enough.
        for (ui::DBGrid* g : {w->DBGrid15, w->DBGrid16, w->DBGrid17}) EXPECT_EQ(g->dataSource(), nullptr);
        EXPECT_EQ(dm->pool().Ocupados(), 0);
    }
}

// The picker spans two pages, the users and the profiles of one user, and must let go of both
// grids whichever way it ends.
TEST_F(RegisterPickers, TheSignaturePickerReturnsTheChosenUsersProfileAndReleasesBothGrids) {
    Sql("INSERT INTO AA002_CADUSUARIOS (CODIGO, NOME, FUNCAO) VALUES (1, 'ANA', 'AUDITORA')");
    Sql("INSERT INTO AA002_CADUSUARIOS (CODIGO, NOME, FUNCAO) VALUES (3, 'CAIO', 'AUDITOR')");
    // A profile of user 1, there to be filtered out when the profiles of user 3 are opened.
    Sql("INSERT INTO AA003_01USUARIOS_ASS (CODIGO, CODUSUARIO, CODRELATORIO, PATH_ASSINA, LARGURA_ASSINA, "
        "ALTURA_ASSINA, POS_TOPO_ASSINA, POS_ESQ_ASSINA) VALUES (4, 1, 2, 'ana.bmp', 1, 1, 1, 1)");
    Sql("INSERT INTO AA003_01USUARIOS_ASS (CODIGO, CODUSUARIO, CODRELATORIO, PATH_ASSINA, LARGURA_ASSINA, "
        "ALTURA_ASSINA, POS_TOPO_ASSINA, POS_ESQ_ASSINA) VALUES (7, 3, 2, 'caio1.bmp', 10, 20, 30, 40)");
    // The four measures are all different, so a width read as height, or a top as left, changes
    // the compared text.
    Sql("INSERT INTO AA003_01USUARIOS_ASS (CODIGO, CODUSUARIO, CODRELATORIO, PATH_ASSINA, LARGURA_ASSINA, "
        "ALTURA_ASSINA, POS_TOPO_ASSINA, POS_ESQ_ASSINA) VALUES (8, 3, 6, 'caio2.bmp', 50, 60, 70, 80)");
    struct {
        const char* perfil;  // nullptr: Esc on the profiles page
        QString esperado;    // loaded|CODIGO|CODUSUARIO|CODRELATORIO|path|width|height|top|left
    } const casos[] = {{"8", "1|8|3|6|caio2.bmp|50|60|70|80"}, {nullptr, "0|0|0|0||0|0|0|0"}};
    for (const auto& c : casos) {
        // The null profile stands for Esc and cannot be traced as text, so it gets a name here.
        SCOPED_TRACE(c.perfil ? c.perfil : "Esc");
        Roteiro([&] {
            // The user comes first: the button opens the profiles of the row on which the users
            // grid stands.
            VaiPara(w->DBGrid11, "CODIGO", "3");
            w->findChild<QPushButton*>("Button207")->click();
            // Profiles 7 and 8 are those of user 3; profile 4 belongs to user 1 and must not
            // appear.
            EXPECT_EQ(Lista(w->DBGrid61, "CODIGO"), (QStringList{"7", "8"}));
            if (!c.perfil) return Esc();
            VaiPara(w->DBGrid61, "CODIGO", QString::fromLatin1(c.perfil));
            DuploClique(w->PaginaUsuariosAssina);
        });
        const TInfUsuarioAssinatura a = w->SelecionaAssinatura();
        EXPECT_EQ(Une({Ok(a.ok), N(a.CODIGO), N(a.CODUSUARIO), N(a.CODRELATORIO), a.PATH_ASSINA, N(a.LARGURA_ASSINA),
                       N(a.ALTURA_ASSINA), N(a.POS_TOPO_ASSINA), N(a.POS_ESQ_ASSINA)}),
                  c.esperado);
        // Checked after Esc as well as after a pick, because both ways out pass through the same
        // release.
        EXPECT_EQ(w->DBGrid61->dataSource(), nullptr);
        EXPECT_EQ(w->DBGrid11->dataSource(), nullptr);
        EXPECT_EQ(dm->pool().Ocupados(), 0);
    }
}

// Each script leaves the window while a detail grid is open below its master. Closing there must
// release the master's query and the detail's, not just that of the page in front.
TEST_F(RegisterPickers, LeavingFromADetailLevelFreesEveryPooledQuery) {
    Sql("INSERT INTO AA000_CADCONTRIB (CODIGO, ANTCOD_EMP, ANTCOD_ESTAB, INSCRICAO, CNPJ, NOME) "
        "VALUES (1, 0, 0, 1001, 11222333000181, 'ALFA')");
    Sql("INSERT INTO AA101_OSAPL (CODIGO, DATA, CAMPO1) VALUES (5, '2021-02-01', 7)");
    // Joins order 5 to the company by its INSCRICAO, 1001, which is the value the detail grid is
    // expected to list.
    Sql("INSERT INTO AA102_OSAPLCONTRIB (CODIGO, CODOS, CODESTAB) VALUES (1, 5, 1001)");
    Sql("INSERT INTO AA010_SN_VIGENCIAS (CODIGO, DESCRICAO, DATAINICIO) VALUES (3, 'ANEXOS 2018', '2018-01-01')");
    // The chain is period 3, table 5, band 9; each row names the one above it, so both steps down
    // find exactly one row.
    Sql("INSERT INTO AA011_SN_VIGTABELAS (CODIGO, COD_VIGENCIA, DESCRICAO) VALUES (5, 3, 'ANEXO I')");
    Sql("INSERT INTO AA012_SN_FAIXAS (CODIGO, COD_VIGTABELA, LIMITE_INICIAL, LIMITE_FINAL) VALUES (9, 5, 0, 180000)");
    Sql("INSERT INTO AA0100_DOC_EXIG_GR VALUES (5, 'Balanços', NULL, NULL)");
    Sql("INSERT INTO AA0101_DOC_EXIG_IT VALUES (50, 5, 'Balanço patrimonial', NULL)");

    // A service order's companies.
    Roteiro([this] {
        // Opens the companies of the order on which the grid stands; order 5 is the only row, so
        // no move is needed first.
        w->Button53Click();
        EXPECT_EQ(Lista(w->DBGrid24, "CODESTAB"), QStringList{"1001"});
        Esc();
    });
    // Esc on the detail page counts as no order chosen, although the master grid stood on one.
    EXPECT_FALSE(w->SelecionaOsApl().ok);
    EXPECT_EQ(w->DBGrid24->dataSource(), nullptr);
    EXPECT_EQ(dm->pool().Ocupados(), 0);

    // A Simples Nacional band: the modal result comes back.
    for (const int resultado : {2, 1}) {
        Roteiro([this, resultado] {
            // The first double-click goes from the periods to their tables, the second from the
            // tables to the bands. The second depends on the grid filled by the first.
            w->DBGrid43DblClick();
            w->DBGrid44DblClick();
            EXPECT_EQ(Lista(w->DBGrid45, "CODIGO"), QStringList{"9"});
            w->done(resultado);
        });
        EXPECT_EQ(w->MostraTabelasSimplesNacional(), resultado);
        for (ui::DBGrid* g : {w->DBGrid43, w->DBGrid44, w->DBGrid45, w->DBGrid46}) EXPECT_EQ(g->dataSource(), nullptr);
        EXPECT_EQ(dm->pool().Ocupados(), 0);
    }

    // A required-document group's items.
    Roteiro([this] {
        // On this page a double-click on a group goes down to its items and does not close the
        // window, so the script still needs its Esc.
        DuploClique(w->PaginaDocExigGrupos);
        EXPECT_EQ(Lista(w->DBGrid52, "CODIGO"), QStringList{"50"});
        Esc();
    });
    // Unlike the Simples Nacional entry, this one does not pass the modal result on: the window
    // ended with 2 and the call returns 0.
    EXPECT_EQ(w->MostraDocumentosExigiveis(), 0);
    EXPECT_EQ(w->DBGrid51->dataSource(), nullptr);
    EXPECT_EQ(w->DBGrid52->dataSource(), nullptr);
    EXPECT_EQ(dm->pool().Ocupados(), 0);
}

// The memo follows the row of the grid while the window is open, so it has to be emptied and
// released with it. The button must give the same result as a double-click.
TEST_F(RegisterPickers, TheStandardOpinionMemoLetsGoOfTheGridAndPassarEsteConfirms) {
    Sql("INSERT INTO VIST_PARECERES_PADRAO (CODIGO, DESCRICAO, TEXTO, DEFERE, TIPO_PARECER) VALUES (1, 'A', 'um', 'N', 1)");
    Sql("INSERT INTO VIST_PARECERES_PADRAO (CODIGO, DESCRICAO, TEXTO, DEFERE, TIPO_PARECER) "
        "VALUES (2, 'B', 'defere-se', 'S', 3)");
    Roteiro([this] {
        VaiPara(w->DBGrid14, "CODIGO", "2");
        // Moving the grid is enough to change the memo: row 1 holds 'um' and row 2 'defere-se'.
        EXPECT_EQ(w->DBMemo1->toPlainText(), "defere-se");
        // Searched by caption through the whole window, so this depends on the exact text, arrows
        // included.
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->text() == "<<---- Passar este") b->click();
    });
    const TInfParecerPadrao r = w->SelecionaParecerPadrao();
    EXPECT_EQ(Une({Ok(r.ok), N(r.CODIGO), r.TEXTO}), "1|2|defere-se");
    // The memo must not keep the text of the last row after its data is gone.
    EXPECT_EQ(w->DBMemo1->toPlainText(), "");
    EXPECT_EQ(w->DBGrid14->dataSource(), nullptr);
    EXPECT_EQ(dm->pool().Ocupados(), 0);
}

// The free functions take no window; they work on the one in the global FrCadastrosApl. That the
// script given to w runs at all shows that they reach it.
TEST_F(RegisterPickers, TheFacadesReachTheirEntries) {
    // Must be set before a facade is called, and is cleared at the end so that the global does not
    // outlast the fixture's window.
    FrCadastrosApl = w.get();
    Sql("INSERT INTO AA0110_CAD_SOCIOS VALUES (111, 'Beltrano', 'F', NULL)");
    Sql("INSERT INTO AA0110_CAD_SOCIOS VALUES (222, 'Ciclano', 'J', NULL)");
    Roteiro([this] {
        VaiPara(w->DBGrid54, "CPF_CNPJ", "222");
        DuploClique(w->PaginaCadSocios);
    });
    const TInfCadSocio s = SelecionaSocio();
    EXPECT_EQ(Une({Ok(s.Valido()), s.CPF_CNPJ, s.NOME, s.TIPO}), "1|222|Ciclano|J");
    bool mostrou = false;
    Roteiro([&] {
        // Asked while the window is being shown, as the page in front can only be judged then; the
        // flag is checked after the call.
        mostrou = Mostrada(w->PaginaDocExigGrupos);
        w->done(1);
    });
    // The script closes with 1 and the facade still returns 0, as the window's own entry does
    // after Esc.
    EXPECT_EQ(MostraDocumentosExigiveisApl(), 0);
    EXPECT_TRUE(mostrou);
    EXPECT_EQ(dm->pool().Ocupados(), 0);
    FrCadastrosApl = nullptr;
}

// Clicks the real launcher buttons of the main window. Each must open the register on its page
// with data, exactly once, and leave the main window on the page that holds the launchers.
TEST_F(RegisterPickers, TheMainWindowsRegisterLaunchersOpenTheirPagesAndTheWindowStaysOnItsPage) {
    FrCadastrosApl = w.get();
    // Built after the global is set, so its launchers find the fixture's window when they are
    // clicked.
    TFrInicial inicial;
    inicial.ButtonOutrasTabelas->click();
    // Asserted, since the rest of the test compares against this page.
    ASSERT_EQ(inicial.PaginaAtual(), "TabSheet8_7");
    const struct {
        const char* rotulo;
        CadastroPagina* TFrCadastrosApl::*pagina;
    } casos[] = {
        {"CAD. DE MUNICÍPIOS", &T::PaginaMunicipios},
        {"Cadastro de tabelas do SIMPLES NACIONAL", &T::PaginaSnVigencias},
        {"NCM ANEXO 1 - NCM ANTECIPAR", &T::PaginaNcmsAntecipar},
        {"CADASTRO DE DOCUMENTOS EXIGÍVEIS", &T::PaginaDocExigGrupos},
        {"CADASTRO DE SÓCIOS", &T::PaginaCadSocios},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.rotulo);
        QPushButton* botao = nullptr;
        // The list is searched by caption; the captions have accents, so they are decoded as UTF-8
        // before comparing.
        for (QPushButton* b : inicial.LancadoresOutrasTabelas)
            if (b->text() == QString::fromUtf8(c.rotulo)) botao = b;
        // Stops here if no launcher has the caption, because the pointer is used from the next
        // line on.
        ASSERT_TRUE(botao);
        EXPECT_TRUE(botao->isEnabled());
        int vezes = 0;
        bool mostrou = false;
        Roteiro([&] {
            // Counts the showings: 0 would mean a button that opens nothing, 2 a launcher wired
            // twice.
            ++vezes;
            // The page in front is not enough; its grid must also have a data source, which tells
            // a prepared register from a bare page.
            mostrou = Mostrada(w.get()->*c.pagina) && (w.get()->*c.pagina)->Grade->dataSource();
            Esc();
        });
        botao->click();
        EXPECT_EQ(vezes, 1);
        EXPECT_TRUE(mostrou);
        EXPECT_EQ(inicial.PaginaAtual(), "TabSheet8_7");
        EXPECT_EQ(dm->pool().Ocupados(), 0);
    }
    // No launcher may have answered with a message in place of its register.
    EXPECT_TRUE(dialogs.shown().isEmpty());
    FrCadastrosApl = nullptr;
}

// The cases build on each other: the refused and the cancelled import must leave the users as they
// were, and the last adds one. Their order therefore matters.
TEST_F(RegisterPickers, ImportaDaOsAddsANewServantAsAUserAndNeverASecondTime) {
    Sql("INSERT INTO OS_SERVIDOR_1 (CADASTRO, NOME, FUNCAO, CODIGOIMP) VALUES (10, 'CARLOS', 501, 1)");
    Sql("INSERT INTO OS_SERVIDOR_1 (CADASTRO, NOME, FUNCAO, CODIGOIMP) VALUES (20, 'DORA', 2, 1)");
    // Has the code of servant 10 under a different name and with no CADASTRO, so the refusal must
    // rest on the code, and an import that overwrote the row would show in the name.
    Sql("INSERT INTO AA002_CADUSUARIOS (CODIGO, NOME, FUNCAO) VALUES (10, 'CARLOS S', 'AUDITOR')");
    struct {
        int cadastro;  // 0: the pick is cancelled
        QString mensagem;
        QStringList usuarios;  // CODIGO|NOME|FUNCAO|CADASTRO|PATH_ASSINA after it
    } const casos[] = {
        {10, "USUÁRIO CARLOS, cadastro 10, Já consta do cadastro de usuários.", {"10|CARLOS S|AUDITOR||"}},
        {0, "", {"10|CARLOS S|AUDITOR||"}},
        {20, "usuario DORA importado de Ordem de Serviço", {"10|CARLOS S|AUDITOR||", "20|DORA|Z.O.Z.||"}},
    };
    // Opens the users register first, as the import starts from its page and refreshes its grid.
    w->PreparaTelaUsuarios(QString());
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cadastro);
        dialogs.clear();
        // Installs the script for the query window that the import opens; it runs during the
        // button's click below.
        Consulta([&c](TFrConsultaApl& j) {
            if (c.cadastro == 0) return j.Retorna(2)->click();
            // Asserted so that the double-click never lands on another servant when the row is not
            // found.
            ASSERT_TRUE(j.Grade(2)->DataSet()->Locate("CADASTRO", c.cadastro));
            j.DuploClique(2);
        });
        w->findChild<QPushButton*>("Button131")->click();
        // A cancelled pick must be silent, which the empty list checks.
        EXPECT_EQ(dialogs.messages(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
        // Catches rows added beyond the expected ones, which the comparison by code below would
        // not see.
        EXPECT_EQ(Valor("SELECT COUNT(*) N FROM AA002_CADUSUARIOS", "N"), QString::number(c.usuarios.size()));
        // COALESCE is needed because joining a NULL makes the whole SQL text NULL. The expected
        // code comes from the first field: "20|DORA|Z.O.Z.||" reads user 20, whose code is the
        // servant's CADASTRO while the CADASTRO column stays empty.
        for (const QString& l : c.usuarios)
            EXPECT_EQ(Valor("SELECT CODIGO || '|' || NOME || '|' || FUNCAO || '|' || COALESCE(CADASTRO, '') || '|' || "
                            "COALESCE(PATH_ASSINA, '') L FROM AA002_CADUSUARIOS WHERE CODIGO = " + l.section('|', 0, 0),
                            "L"),
                      l);
        // The users grid shows the register as it now is.
        QStringList codigos;
        for (const QString& l : c.usuarios) codigos << l.section('|', 0, 0);
        EXPECT_EQ(Lista(w->DBGrid11, "CODIGO"), codigos);
    }
    // The import creates the user alone and no row for it in this second table.
    EXPECT_EQ(Valor("SELECT COUNT(*) N FROM AA004_01USUAR_ASSPAD WHERE CODUSUARIO = 20", "N"), "0");
}

}  // namespace
