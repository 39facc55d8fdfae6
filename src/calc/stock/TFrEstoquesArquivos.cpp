// The inventory files of the stock window: one inventory's items exported
// as a ';'-separated text file and read back into the staging table, the
// staging page where the lines of an imported file are reconciled with this
// database's product register before they go into the open inventory, and
// the TAB-separated count list written straight into it.
//
// Rules these operations keep: a file is read whole and every line checked
// (its field count, its numbers through the strict amount check, naming the
// line and the field) before anything is written; each write (a file into
// the staging, the products registered, lines re-coded, the transfer with
// the staging emptied, a count list) is one unit of work, so a failure
// leaves the database as it was. The file format stays as other audit
// databases read and write it: an export that would write a value holding
// ';' or a line break is refused, naming the item and the field.

#include "calc/stock/TFrEstoques.h"

#include "records/Geralbrevanton.h"
#include "common/ProtegeJanela.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "common/TFrInicialControles.h"
#include "common/TFrMensBrevanton2.h"
#include "calc/stock/TFrEstoquesComum.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivos.h"
#include "editors/TFrCadProd.h"
#include "records/TInfServico.h"
#include "text/Cp1252.h"
#include "text/LeitorLinhas.h"
#include "text/LeitorRegistros.h"
#include "ui/DBGrid.h"
#include "ui/PageControl.h"
#include "text/EscritorArquivo.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

using estoques::Campo;
using estoques::Dm;
using inicial::Botao;
using inicial::Titulo;
using Rotinasgerais::TrataNumeroFirebird;
using Rotinasgerais::TrataStringFirebird;

namespace {

const QString kFiltroTxt = QStringLiteral("arquivos TXT (*.txt);;todos os arquivos (*.*)");
const QString kArquivoInventario = QStringLiteral("InventarioExportado.txt");

// The staging columns of the file's 20 fields, in file order, and how each
// is read: a number (true) or a text.
struct CampoArquivo {
    const char* coluna;
    bool numero;
    bool inteiro;  // a code: a whole number
};
const CampoArquivo kCampos[20] = {
    {"ITEM_CODIGOESTQ", true, true},   {"ITEM_DEPTO", true, true},      {"ITEM_CODPRODSERV", true, true},
    {"PROD_DESCRICAO", false, false},  {"PROD_UNIDADE", false, false},  {"ITEM_QUANTIDADE", true, false},
    {"ITEM_VALOR", true, false},       {"ITEM_ICMS", true, false},      {"PROD_RED_BC", true, false},
    {"PROD_COD_MVA", true, true},      {"PROD_ALIQUOTA", true, false},  {"ITEM_IPI", true, false},
    {"ITEM_PIS", true, false},         {"ITEM_COFINS", true, false},    {"ITEM_OBS", false, false},
    {"PROD_COD_CATEGORIA", true, true}, {"ITEM_CODIGO", true, true},    {"ITEM_CODESTAB", true, true},
    {"PROD_NCM", false, false},        {"PROD_COD_SUBGRUPO", true, true},
};

// A value read back from a staging or register row as an SQL literal.
QString NumeroDoCampo(const fb::Query& q, const char* campo) {
    const fb::Field f = q.FieldByName(QLatin1String(campo));
    return f.IsNull() ? QStringLiteral("NULL") : TrataNumeroFirebird(f.AsString());
}
QString TextoDoCampo(const fb::Query& q, const char* campo) {
    return TrataStringFirebird(q.FieldByName(QLatin1String(campo)).AsString());
}

// The inventory file as the export writes it: a title line, then the 20
// staging fields of an item a line, each followed by ";" (the last one's
// may be left out). A number takes the decimal places of its column.
const text::LeiauteRegistros& LeiauteInventario() {
    static const text::LeiauteRegistros leiaute = [] {
        static const QHash<QString, int> larguras = {{QStringLiteral("PROD_DESCRICAO"), 1000},
                                                     {QStringLiteral("PROD_UNIDADE"), 50},
                                                     {QStringLiteral("ITEM_OBS"), 200},
                                                     {QStringLiteral("PROD_NCM"), 10}};
        // ITEM_QUANTIDADE is DECIMAL(16,4); the amounts NUMERIC(16,2); the
        // rates DOUBLE PRECISION, read to 6 places.
        static const QHash<QString, int> casas = {{QStringLiteral("ITEM_QUANTIDADE"), 4}, {QStringLiteral("ITEM_VALOR"), 2},
                                                  {QStringLiteral("ITEM_ICMS"), 2},       {QStringLiteral("ITEM_IPI"), 2},
                                                  {QStringLiteral("ITEM_PIS"), 2},        {QStringLiteral("ITEM_COFINS"), 2},
                                                  {QStringLiteral("PROD_RED_BC"), 6},     {QStringLiteral("PROD_ALIQUOTA"), 6}};
        text::LeiauteRegistros l;
        l.cabecalho = 1;
        l.todosOsSeparadores = true;
        l.minimo = 20;
        for (const CampoArquivo& c : kCampos) {
            const QString nome = QLatin1String(c.coluna);
            l.campos << (c.numero ? text::CampoNumero(nome, c.inteiro ? 0 : casas.value(nome), true)
                                  : text::CampoTexto(nome, larguras.value(nome), true));
        }
        return l;
    }();
    return leiaute;
}

// The items of an inventory file, each as the SQL literals of its 20
// fields; false, with the refusal of every bad line in erro, when a line is
// not one of the file's.
bool LeInventario(const text::RegistrosLidos& lido, const QString& caminho, std::vector<QStringList>& valores,
                  QString& erro) {
    if (!lido.Recusas.isEmpty()) {
        erro = QStringLiteral("arquivo ") + caminho + QStringLiteral(" recusado, nenhum ítem importado:\n") +
               text::ResumoRecusas(lido.Recusas);
        return false;
    }
    for (const text::Registro& r : lido.Registros) {
        QStringList v;
        for (int i = 0; i < 20; ++i)
            v << (kCampos[i].numero ? TrataNumeroFirebird(r.Texto(i).trimmed()) : TrataStringFirebird(r.Texto(i)));
        valores.push_back(v);
    }
    return true;
}

// What the closing words say of the reading: a last line without its end
// only when it held an item (blanks closing the file are no line stored).
QString AvisoInventario(const text::RegistrosLidos& lido) {
    QStringList avisos = lido.Avisos;
    const int semFim = lido.Relatorio.UltimaSemFim();
    if (semFim > 0 && (lido.Registros.isEmpty() || lido.Registros.constLast().Linha() != semFim))
        avisos.removeOne(text::AvisoUltimaLinhaSemFim(semFim));
    return avisos.join(QLatin1Char('\n'));
}

// The import in the list of imports of delimited files: its reading, the
// literals it would store.
const bool kImportacaoInventario = text::RegistraImportacao({
    .nome = QStringLiteral("inventário: importa TXT"),
    .leiaute = LeiauteInventario(),
    .cabecalho = "CODIGOESTQ;DEPTO;CODPRODSERV;DESCRICAO;UNIDADE;QUANTIDADE;VALOR;ICMS;RED_BC;COD_MVA;ALIQUOTA;IPI;PIS;"
                 "COFINS;OBS;COD_CATEGORIA;CODIGO;CODESTAB;NCM;COD_SUBGRUPO;\r\n",
    .linhaBoa = "1;1;10;CAF\xC9 MO\xCD" "DO;KG;1.234,5;40,25;;;;;;;;G\xD4NDOLA;;1;7;09011100;31",
    .gravadoBom = QString::fromUtf8("1|1|10|'CAFÉ MOÍDO'|'KG'|1234.5|40.25|NULL|NULL|NULL|NULL|NULL|NULL|NULL|'GÔNDOLA'|NULL|1|7|"
                                    "'09011100'|31"),
    .importa = [](const QString& arquivo) {
        text::ResultadoImportacao r;
        text::RegistrosLidos lido;
        if (!text::LeArquivoRegistros(arquivo, LeiauteInventario(), lido, &r.mensagem)) return r;
        std::vector<QStringList> valores;
        if (!LeInventario(lido, arquivo, valores, r.mensagem)) return r;
        r.aceito = !valores.empty();
        const QString aviso = AvisoInventario(lido);
        r.mensagem = QStringLiteral("arquivo ") + arquivo + QStringLiteral(" importado") +
                     (aviso.isEmpty() ? QString() : QLatin1Char('\n') + aviso);
        for (const QStringList& v : valores) r.gravados << v.join(QLatin1Char('|'));
        return r;
    },
});

// The count list: a title line, then COD, DESCRICAO, UN, QTDE, a field not
// read, VALOR a line at TAB, and whatever follows, not read; the
// description, the quantity and the amount are what the list gives, a
// description no longer than a product's (1000).
const text::LeiauteRegistros& LeiauteContagem() {
    static const text::LeiauteRegistros leiaute = [] {
        text::LeiauteRegistros l;
        l.separador = QLatin1Char('\t');
        l.cabecalho = 1;
        l.camposAMais = true;
        // A line of five fields is one short of its amount's separator.
        l.todosOsSeparadores = true;
        l.campos = {text::CampoTexto(QStringLiteral("COD"), 0, true),        text::CampoTexto(QStringLiteral("DESCRICAO"), 1000, true),
                    text::CampoTexto(QStringLiteral("UN"), 0, true),         text::CampoNumero(QStringLiteral("QTDE"), 4, true),
                    text::CampoTexto(QStringLiteral("X"), 0, true),          text::CampoNumero(QStringLiteral("VALOR"), 2, true)};
        return l;
    }();
    return leiaute;
}

// The count list's description, quantity and amount (as SQL literals) a
// line; raises the refusal of every bad line.
QList<QStringList> LeContagem(const text::RegistrosLidos& lido, const QString& caminho) {
    if (!lido.Recusas.isEmpty())
        throw Rotinasgerais::Erro(QStringLiteral("arquivo ") + caminho + QStringLiteral(" recusado, nenhuma contagem importada:\n") +
                                  text::ResumoRecusas(lido.Recusas));
    QList<QStringList> r;
    for (const text::Registro& c : lido.Registros)
        r << QStringList{c.Texto(1), TrataNumeroFirebird(c.Texto(3).trimmed()), TrataNumeroFirebird(c.Texto(5).trimmed()),
                         QString::number(c.Linha())};
    return r;
}

const bool kImportacaoContagem = text::RegistraImportacao({
    .nome = QStringLiteral("inventário: lista de contagem"),
    .leiaute = LeiauteContagem(),
    .cabecalho = "COD\tDESCRICAO\tUN\tQTDE\tX\tVALOR\r\n",
    .linhaBoa = "3\tCAF\xC9 MO\xCD" "DO\tUN\t1.000,5\t\t2.000,25",
    .gravadoBom = QString::fromUtf8("CAFÉ MOÍDO|1000.5|2000.25"),
    .importa = text::ImportaRecusando<Rotinasgerais::Erro>(
        [](const QString& arquivo, text::ResultadoImportacao& r) {
            text::RegistrosLidos lido;
            if (!text::LeArquivoRegistros(arquivo, LeiauteContagem(), lido, &r.mensagem)) return;
            const QList<QStringList> contagens = LeContagem(lido, arquivo);
            const QString aviso = AvisoInventario(lido);
            r.aceito = !contagens.isEmpty();
            r.mensagem = QStringLiteral("arquivo ") + arquivo + QStringLiteral(" importado") +
                         (aviso.isEmpty() ? QString() : QLatin1Char('\n') + aviso);
            for (const QStringList& c : contagens) r.gravados << c.mid(0, 3).join(QLatin1Char('|'));
        },
        [](const Rotinasgerais::Erro& e) { return e.message(); }),
});

// Runs an operation of the staging page the way its failures are reported:
// the message window with the SQL lines, then the routine's error.
void Reportando(const char* rotina, const QStringList& linhas, const std::function<void()>& acao) {
    try {
        acao();
    } catch (const std::exception& e) {
        const QString msg = consulta::TextoDoErro(e);
        TFrMensBrevanton2::Relata(QStringLiteral("ERRO ") + QLatin1String(rotina) + QStringLiteral(" \n ") + msg, linhas);
        throw Rotinasgerais::Erro(QStringLiteral("ERRO ROTINA ") + QLatin1String(rotina) + QStringLiteral(": \n") + msg);
    }
}

}  // namespace

// ================================================================ building

void TFrEstoques::MontaArquivos() {
    auto* p = new QVBoxLayout(TabSheet2_3);
    p->addWidget(Titulo(TabSheet2_3, QStringLiteral("ÍTENS DE INVENTÁRIO EM IMPORTAÇÃO")));
    BitBtn8 = Botao(TabSheet2_3, QStringLiteral("BitBtn8"), QStringLiteral("&Retornar"));
    Button5 = Botao(TabSheet2_3, QStringLiteral("Button5"), QStringLiteral("Cadastra Produtos n/cadastrado"));
    Button6 = Botao(TabSheet2_3, QStringLiteral("Button6"),
                    QStringLiteral("Altera o cod. produtos das linhas selecionadas"));
    Button7 = Botao(TabSheet2_3, QStringLiteral("Button7"), QStringLiteral("Transporta para Inventário"));
    estoques::Linha(p, {BitBtn8, Button5, Button6, Button7});
    DBGrid3 = estoques::Grade(TabSheet2_3, "DBGrid3", true);
    p->addWidget(DBGrid3, 1);

    AoClicar(Button2, &TFrEstoques::Button2Click);
    AoClicar(Button3, &TFrEstoques::Button3Click);
    AoClicar(Button4, &TFrEstoques::Button4Click);
    AoClicar(Button40, &TFrEstoques::Button40Click);
    AoClicar(BitBtn8, &TFrEstoques::BitBtn8Click);
    AoClicar(Button5, &TFrEstoques::Button5Click);
    AoClicar(Button6, &TFrEstoques::Button6Click);
    AoClicar(Button7, &TFrEstoques::Button7Click);
}

// ================================================================== export

void TFrEstoques::Button2Click() {
    Tdmarquivos& dm = Dm();
    dm.SaveDialog1.Filter = kFiltroTxt;
    dm.SaveDialog1.InitialDir = Rotinasgerais::PastaExportaTxt();
    dm.SaveDialog1.FileName = kArquivoInventario;
    if (!dm.SaveDialog1.Execute()) return;
    const QString caminho = dm.SaveDialog1.FileName;
    fb::Query* q = DBGrid2->dataSource() ? DBGrid2->DataSet() : nullptr;

    // A value holding the separator or a line break would shift the line
    // when read back: the export is refused before the file is touched.
    if (q && q->Active()) {
        for (q->First(); !q->Eof(); q->Next())
            for (int i = 0; i < q->FieldCount(); ++i) {
                const QString v = q->Fields(i).AsString();
                if (v.contains(QLatin1Char(';')) || v.contains(QLatin1Char('\n')) || v.contains(QLatin1Char('\r'))) {
                    const QString item = q->FieldByName(QStringLiteral("CODIGO")).AsString();
                    q->First();
                    throw Rotinasgerais::Erro(QStringLiteral("o ítem ") + item + QStringLiteral(" tem ';' ou quebra de linha no campo ") +
                                              q->Fields(i).FieldName() +
                                              QStringLiteral(": o arquivo não seria lido de volta, exportação recusada"));
                }
            }
    }

    text::EscritorArquivo f(caminho);
    if (!f.Abre()) {
        Rotinasgerais::Aviso(f.Erro());
        return;
    }
    if (!q || !q->Active() || q->IsEmpty()) {
        // An empty file, as before, in place of an earlier one.
        if (!f.Conclui()) {
            Rotinasgerais::Aviso(f.Erro());
            return;
        }
        Rotinasgerais::Aviso(QStringLiteral("tabela vazia"));
        return;
    }
    QString cabecalho;
    for (const QString& nome : q->FieldNames()) cabecalho += nome + QLatin1Char(';');
    bool gravou = f.Escreve(cabecalho + QStringLiteral("\r\n"), text::Codificacao::Cp1252);
    for (q->First(); gravou && !q->Eof(); q->Next()) {
        QString linha;
        for (int i = 0; i < q->FieldCount(); ++i) linha += q->Fields(i).AsString() + QLatin1Char(';');
        gravou = f.Escreve(linha + QStringLiteral("\r\n"), text::Codificacao::Cp1252);
    }
    if (!gravou || !f.Conclui()) {
        q->First();
        throw Rotinasgerais::Erro(f.Erro());
    }
}

// ================================================================== import

void TFrEstoques::Button3Click() {
    Tdmarquivos& dm = Dm();
    dm.OpenDialog1.Filter = kFiltroTxt;
    dm.OpenDialog1.InitialDir = Rotinasgerais::PastaExportaTxt();
    dm.OpenDialog1.FileName = kArquivoInventario;
    QStringList nomes;
    for (const CampoArquivo& c : kCampos) nomes << QLatin1String(c.coluna);
    const QString aviso =
        QStringLiteral("O ARQUIVO A SER IMPORTADO DEVE TER, EM CADA LINHA, OS CAMPOS ABAIXOS, SEPARADOS POR PONTO-E-VIRGULE \";\"\n\n") +
        nomes.join(QStringLiteral(",\n")) + QStringLiteral("\n\nconfirma que o arquivo tem este formado acima demonstrado");
    if (!Rotinasgerais::Pergunta(aviso)) return;
    if (!dm.OpenDialog1.Execute()) return;
    const QString caminho = dm.OpenDialog1.FileName;
    if (!Rotinasgerais::ExisteArquivo(caminho)) {
        Rotinasgerais::Aviso(QStringLiteral("arquivo ") + caminho + QStringLiteral(" não existe"));
        return;
    }
    if (!Rotinasgerais::Pergunta(QStringLiteral("exclui todos os registros desta tabela e importa os registros do arquivo ") +
                                 caminho))
        return;
    text::RegistrosLidos lido;
    if (!text::LeArquivoRegistros(caminho, LeiauteInventario(), lido)) {
        Rotinasgerais::Aviso(QStringLiteral("não foi possível abrir o arquivo ") + caminho);
        return;
    }
    listaSql_.clear();
    QString avisoLeitura, semItens;
    Reportando("TFrEstoques::Button3Click", listaSql_, [&] {
        // Every line is checked and its values turned into literals first;
        // a bad line refuses the file, every one named with its field.
        std::vector<QStringList> valores;
        QString erro;
        if (!LeInventario(lido, caminho, valores, erro)) throw Rotinasgerais::Erro(erro);
        avisoLeitura = AvisoInventario(lido);
        // A file without a single item does not empty the staging.
        if (valores.empty()) {
            const bool vazio = lido.Cabecalho.isEmpty() || lido.Cabecalho.first().trimmed().isEmpty();
            semItens = QStringLiteral("arquivo ") + caminho +
                       (vazio ? QStringLiteral(" vazio") : QStringLiteral(" sem ítens após a linha de títulos")) +
                       QStringLiteral(": nenhum ítem importado, os ítens em importação ficaram como estavam");
            return;
        }
        dm.UnidadeComEspera(QStringLiteral("arquivo ") + caminho + QStringLiteral(" não importado"), [&] {
            listaSql_ = QStringList{QStringLiteral("DELETE FROM ") + Geralbrevanton::AUD022_ESTQITENS_TMP};
            dm.ComandoNaUnidade(listaSql_);
            for (const QStringList& v : valores) {
                const QString chave = QString::number(dm.PegaGenProcedure(Geralbrevanton::AUD022_ESTQITENS_TMP));
                listaSql_ = QStringList{QStringLiteral("INSERT INTO ") + Geralbrevanton::AUD022_ESTQITENS_TMP,
                                        QStringLiteral("( CODIGO, ") + nomes.join(QStringLiteral(", ")) + QStringLiteral(" )"),
                                        QStringLiteral("VALUES ( ") + chave + QStringLiteral(", ") +
                                            v.join(QStringLiteral(", ")) + QStringLiteral(" )")};
                dm.ComandoNaUnidade(listaSql_);
            }
        });
    });
    if (!semItens.isEmpty()) {
        Rotinasgerais::Aviso(semItens);
        return;
    }
    ExibeItensEmImportacao(QString());
    if (!avisoLeitura.isEmpty())
        Rotinasgerais::Aviso(QStringLiteral("arquivo ") + caminho + QStringLiteral(" importado\n") + avisoLeitura);
}

void TFrEstoques::Button4Click() { ExibeItensEmImportacao(QString()); }

// ============================================================ staging page

void TFrEstoques::BitBtn8Click() {
    if (estoques::LinhaAtual(DBGrid3) || (DBGrid3->DataSet() && DBGrid3->DataSet()->Active() &&
                                          !DBGrid3->DataSet()->IsEmpty())) {
        Rotinasgerais::Aviso(
            QStringLiteral("a importação ainda não foi consumada. Clique no botão [TRANSPORTA PARA INVENTÁRIO]"));
        return;
    }
    Dm().LiberaGrade(DBGrid3);
    AtualizaItensInventario(QString());
}

void TFrEstoques::Button5Click() {
    Tdmarquivos& dm = Dm();
    fb::Query* q = DBGrid3->dataSource() ? DBGrid3->DataSet() : nullptr;
    if (!q || !q->Active()) return;
    // The staged rows as they stood when the button was pressed.
    struct Linha {
        QString codigo, descricaoAqui;
        QString descricao, unidade, categoria, redBc, mva, aliquota, ncm, subgrupo;
    };
    std::vector<Linha> linhas;
    for (q->First(); !q->Eof(); q->Next())
        linhas.push_back({q->FieldByName(QStringLiteral("ITEM_CODPRODSERV")).AsString(),
                          q->FieldByName(QStringLiteral("DESCRICAO_EM_PROD")).AsString(), TextoDoCampo(*q, "PROD_DESCRICAO"),
                          TextoDoCampo(*q, "PROD_UNIDADE"), NumeroDoCampo(*q, "PROD_COD_CATEGORIA"),
                          NumeroDoCampo(*q, "PROD_RED_BC"), NumeroDoCampo(*q, "PROD_COD_MVA"),
                          NumeroDoCampo(*q, "PROD_ALIQUOTA"), TextoDoCampo(*q, "PROD_NCM"),
                          NumeroDoCampo(*q, "PROD_COD_SUBGRUPO")});
    q->First();
    listaSql_.clear();
    std::vector<QStringList> comandos;
    Reportando("TFrEstoques::Button5Click", listaSql_, [&] {
        // A staged code is dealt with once: the lines that share it go with
        // the first, whether its product was registered or declined.
        QSet<QString> tratados;
        // A new code must not be one that a staged line still carries: that
        // line's product would then be registered twice.
        QSet<QString> emStaging;
        for (const Linha& l : linhas) emStaging.insert(l.codigo);
        for (const Linha& l : linhas) {
            if (!l.descricaoAqui.isEmpty() || tratados.contains(l.codigo)) continue;
            tratados.insert(l.codigo);
            QString codigo = l.codigo;
            const TInfCadProd existente = dm.PegaDadosDoProduto(codigo);
            QStringList recodifica;
            if (existente.Pronto()) {
                // The code is taken here by a product without description:
                // the lines move to a new code.
                do
                    codigo = QString::number(dm.PegaGenProcedure(Geralbrevanton::AUD_11_CADPROD));
                while (emStaging.contains(codigo));
                recodifica = QStringList{QStringLiteral("UPDATE ") + Geralbrevanton::AUD022_ESTQITENS_TMP,
                                         QStringLiteral("SET ITEM_CODPRODSERV = ") + codigo,
                                         QStringLiteral("WHERE ITEM_CODPRODSERV = ") + consulta::InteiroSql(l.codigo)};
                Rotinasgerais::Aviso(recodifica.join(QLatin1Char('\n')));
            }
            listaSql_ = QStringList{
                QStringLiteral("INSERT INTO ") + Geralbrevanton::AUD_11_CADPROD,
                QStringLiteral("( CODIGO, DESCRICAO, UNIDADE, COD_CATEGORIA, RED_BC, COD_MVA, ALIQUOTA, NCM, COD_SUBGRUPO )"),
                QStringLiteral("VALUES ( ") +
                    QStringList{consulta::InteiroSql(codigo), l.descricao, l.unidade, l.categoria, l.redBc, l.mva,
                                l.aliquota, l.ncm, l.subgrupo}
                        .join(QStringLiteral(", ")) +
                    QStringLiteral(" )")};
            if (!Rotinasgerais::Pergunta(listaSql_.join(QLatin1Char('\n')))) continue;
            if (!recodifica.isEmpty()) comandos.push_back(recodifica);
            comandos.push_back(listaSql_);
        }
        // The confirmed registrations go together.
        dm.Unidade([&] {
            for (const QStringList& c : comandos) {
                listaSql_ = c;
                dm.ComandoNaUnidade(c);
            }
        });
    });
    ExibeItensEmImportacao(QString());
}

void TFrEstoques::Button6Click() {
    const QString codigos = Rotinasfirebird::FiltroLinhasGrid(DBGrid3, QStringLiteral("CODIGO"));
    if (codigos.trimmed().isEmpty()) {
        Rotinasgerais::Aviso(QStringLiteral("selecione uma ou mais linhas abaixo"));
        return;
    }
    const TInfCadProd produto = FrCadProdJanela().SelecionaProduto();
    if (!produto.Pronto()) return;
    Tdmarquivos& dm = Dm();
    listaSql_ = QStringList{QStringLiteral("UPDATE ") + Geralbrevanton::AUD022_ESTQITENS_TMP,
                            QStringLiteral("SET ITEM_CODPRODSERV = ") + QString::number(produto.CODIGO),
                            QStringLiteral("WHERE CODIGO IN ( ") + codigos + QStringLiteral(" )")};
    if (Rotinasgerais::Pergunta(listaSql_.join(QLatin1Char('\n'))))
        dm.Unidade([&] { dm.ComandoNaUnidade(listaSql_); });
    ExibeItensEmImportacao(QString());
}

void TFrEstoques::Button7Click() {
    const QString inventario = Campo(DBGrid1, "CODIGO");
    if (inventario.isEmpty()) {
        Rotinasgerais::Aviso(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
        return;
    }
    if (!Rotinasgerais::Pergunta(QStringLiteral("transporta os ítens abaixo para o inventário (") + inventario +
                                 QStringLiteral(" - ") + Campo(DBGrid1, "DESCRICAO") + QStringLiteral(")")))
        return;
    Tdmarquivos& dm = Dm();
    fb::Query* q = DBGrid3->dataSource() ? DBGrid3->DataSet() : nullptr;
    listaSql_.clear();
    Reportando("TFrEstoques::Button7Click", listaSql_, [&] {
        // The staged lines shown, each with its staging key: only those
        // leave the staging, so a line staged after the page was loaded
        // waits for the next transfer instead of being lost.
        std::vector<QStringList> valores;
        QStringList chaves;
        if (q && q->Active())
            for (q->First(); !q->Eof(); q->Next()) {
                chaves << consulta::InteiroSql(q->FieldByName(QStringLiteral("CODIGO")).AsString());
                valores.push_back({NumeroDoCampo(*q, "ITEM_DEPTO"), NumeroDoCampo(*q, "ITEM_CODPRODSERV"),
                                   NumeroDoCampo(*q, "ITEM_QUANTIDADE"), NumeroDoCampo(*q, "ITEM_VALOR"),
                                   NumeroDoCampo(*q, "ITEM_ICMS"), NumeroDoCampo(*q, "ITEM_IPI"),
                                   NumeroDoCampo(*q, "ITEM_PIS"), NumeroDoCampo(*q, "ITEM_COFINS"),
                                   TextoDoCampo(*q, "ITEM_OBS"), NumeroDoCampo(*q, "ITEM_CODESTAB")});
            }
        const QString codigoEstq = consulta::InteiroSql(inventario);
        dm.Unidade([&] {
            for (size_t i = 0; i < valores.size(); ++i) {
                const QStringList& v = valores[i];
                const QString chave = QString::number(dm.PegaGenProcedure(Geralbrevanton::AUD021_ESTQITENS));
                listaSql_ = QStringList{
                    QStringLiteral("INSERT INTO ") + Geralbrevanton::AUD021_ESTQITENS,
                    QStringLiteral("( CODIGO, CODIGOESTQ, DEPTO, CODPRODSERV, QUANTIDADE, VALOR, ICMS, IPI, PIS, COFINS, "
                                   "OBS, CODESTAB )"),
                    QStringLiteral("VALUES ( ") + chave + QStringLiteral(", ") + codigoEstq + QStringLiteral(", ") +
                        v.join(QStringLiteral(", ")) + QStringLiteral(" )")};
                dm.ComandoNaUnidade(listaSql_);
                listaSql_ = QStringList{QStringLiteral("DELETE FROM ") + Geralbrevanton::AUD022_ESTQITENS_TMP,
                                        QStringLiteral("WHERE CODIGO = ") + chaves.at(int(i))};
                dm.ComandoNaUnidade(listaSql_);
            }
        });
    });
    dm.LiberaGrade(DBGrid3);
    AtualizaItensInventario(QString());
    Rotinasgerais::Aviso(QStringLiteral("transportado"));
}

// ========================================================= TAB count list

QString TFrEstoques::ArquivoListaTab() {
    return QDir(Rotinasgerais::PastaExportaTxt()).filePath(QStringLiteral("ListaInventario.txt"));
}

void TFrEstoques::Button40Click() {
    const QString inventario = Campo(DBGrid1, "CODIGO");
    if (inventario.isEmpty()) {
        Rotinasgerais::Aviso(QStringLiteral("tabela vazia ou nenhum registro selecionado"));
        return;
    }
    Tdmarquivos& dm = Dm();
    dm.OpenDialog1.Filter = kFiltroTxt;
    dm.OpenDialog1.InitialDir = Rotinasgerais::PastaExportaTxt();
    dm.OpenDialog1.FileName = ArquivoListaTab();
    if (!dm.OpenDialog1.Execute()) return;
    const QString caminho = dm.OpenDialog1.FileName;
    text::RegistrosLidos lido;
    if (!text::LeArquivoRegistros(caminho, LeiauteContagem(), lido)) {
        Rotinasgerais::Aviso(QStringLiteral("arquivo ") + caminho + QStringLiteral(" não pode ser aberto"));
        return;
    }
    const QString avisoLeitura = AvisoInventario(lido);
    // Every line checked and its product looked up before anything is
    // written; descriptions not registered are listed for the auditor.
    struct Contagem {
        QString produto, quantidade, valor;
    };
    std::vector<Contagem> contagens;
    QStringList desconhecidas;
    for (const QStringList& c : LeContagem(lido, caminho)) {
        const QString& descricao = c.at(0);
        const TInfCadProd p = descricao.trimmed().isEmpty() ? TInfCadProd() : dm.PegaDadosDoProdutoPelaDescricao(descricao);
        if (!p.Pronto()) desconhecidas << QStringLiteral("linha ") + c.at(3) + QStringLiteral(": ") + descricao;
        contagens.push_back({QString::number(p.Pronto() ? p.CODIGO : 0), c.at(1), c.at(2)});
    }
    if (!desconhecidas.isEmpty() &&
        !Rotinasgerais::Pergunta(QStringLiteral("estas descrições não estão no cadastro de produtos e serão gravadas com o "
                                                "produto 0:\n") +
                                 desconhecidas.join(QLatin1Char('\n')) + QStringLiteral("\n\nimporta assim mesmo")))
        return;
    const QString estab = servico.Estab.CODIGO.trimmed().isEmpty() ? QStringLiteral("NULL")
                                                                    : consulta::InteiroSql(servico.Estab.CODIGO);
    const QString codigoEstq = consulta::InteiroSql(inventario);
    listaSql_.clear();
    dm.UnidadeComEspera(QStringLiteral("arquivo ") + caminho + QStringLiteral(" não importado"), [&] {
        for (const Contagem& c : contagens) {
            const QString chave = QString::number(dm.PegaGenProcedure(Geralbrevanton::AUD021_ESTQITENS));
            listaSql_ = QStringList{QStringLiteral("INSERT INTO ") + Geralbrevanton::AUD021_ESTQITENS,
                                    QStringLiteral("( CODIGO, CODIGOESTQ, CODESTAB, DEPTO, CODPRODSERV, QUANTIDADE, VALOR )"),
                                    QStringLiteral("VALUES ( ") +
                                        QStringList{chave, codigoEstq, estab, QStringLiteral("1"), c.produto, c.quantidade,
                                                    c.valor}
                                            .join(QStringLiteral(", ")) +
                                        QStringLiteral(" )")};
            dm.ComandoNaUnidade(listaSql_);
        }
    });
    AtualizaItensInventario(QString());
    if (!avisoLeitura.isEmpty())
        Rotinasgerais::Aviso(QStringLiteral("arquivo ") + caminho + QStringLiteral(" importado\n") + avisoLeitura);
}
