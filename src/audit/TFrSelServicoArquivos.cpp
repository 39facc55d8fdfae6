// The company file of the audit selection window and its list exports.
//
// The company file moves one audited company, with its establishments and
// their exercises, to another installation, which reads it with this same
// code: cp1252 text, CR LF after every line, a line per record made of the
// prefix "01->" (company), "02->" (establishment) or "03->" (exercise) and
// the record's columns in table order separated by ";", without quoting.
// Values are display texts: digits, dd/mm/yyyy, NULL as an empty field.
//
// The format has no escape, so the export refuses a value holding ";" or a
// line break, and writes the file aside, putting it in place only whole. The
// import checks the whole file before it writes anything and then writes it
// in one unit of work: a refused or failing line names itself and leaves the
// registers as they were. The format's layouts are in common/ArquivoEmpresaTxt.

#include "audit/TFrSelServico.h"
#include "audit/TFrSelServicoComum.h"

#include "records/Geralbrevanton.h"
#include "common/ArquivoEmpresaTxt.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivosapl.h"
#include "records/TInfServico.h"
#include "text/Citacao.h"
#include "text/Cp1252.h"
#include "text/LeitorRegistros.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "text/EscritorArquivo.h"

#include <QDate>
#include <QFile>
#include <QSet>

using selservico::CampoAtual;
using Rotinasgerais::TrataDataFirebird;
using Rotinasgerais::TrataNumeroFirebird;
using Rotinasgerais::TrataStringFirebird;
using namespace Geralbrevanton;

namespace {

const QString kFiltroArquivoEmpresa = QStringLiteral("*.txt (*.txt);;*.* (*.*)");

[[noreturn]] void Recusa(const QString& texto) { throw Rotinasgerais::Erro(texto); }

// The data folder of the application, made when missing.
QString PastaDados() {
    const QString pasta = servico.DiretorioDadosAplicacao();
    if (!Rotinasgerais::ExisteDiretorio(pasta)) Rotinasgerais::CriaDiretorio(pasta);
    return pasta;
}

// The record line of the query's current row: the prefix and every column in
// order. A value the format cannot hold is refused naming the record and the
// column.
QString LinhaRegistro(const char* prefixo, const fb::Query& q, const QString& registro) {
    QStringList campos;
    for (int i = 0; i < q.FieldCount(); ++i) {
        const fb::Field f = q.Fields(i);
        const QString valor = f.AsString();
        if (valor.contains(QLatin1Char(';')) || valor.contains(QLatin1Char('\r')) || valor.contains(QLatin1Char('\n')))
            Recusa(registro + QStringLiteral(", coluna ") + f.FieldName() +
                   QStringLiteral(": o valor contém ';' ou quebra de linha e não pode ir para o arquivo TXT"));
        campos << valor;
    }
    return QLatin1String(prefixo) + campos.join(QLatin1Char(';'));
}

// Reads every row of a pooled listing and gives it back, whatever happens.
void PercorreLista(Tdmarquivosapl& m, ui::DataSource* ds, const std::function<void(fb::Query&)>& linha) {
    try {
        fb::Query* q = ds->DataSet();
        for (q->First(); !q->Eof(); q->Next()) linha(*q);
    } catch (...) {
        m.FechaQueryGenerico(ds);
        throw;
    }
    m.FechaQueryGenerico(ds);
}

// ---------------------------------------------------------- reading a file

using arquivoempresa::Tipo;

// A whole number's text without leading zeros, for comparing codes.
QString Codigo(const QString& texto) { return QString::number(texto.trimmed().toLongLong()); }

QString Campo(const text::Registro& r, int campo) {
    return QStringLiteral("linha ") + QString::number(r.Linha()) + QStringLiteral(": campo ") + QString::number(campo + 1) +
           QStringLiteral(" (") + arquivoempresa::Tipos().at(r.Tipo()).leiaute.campos.at(campo).nome + QStringLiteral("): ");
}

// The file read through the record reading, each line by the layout of its
// kind, and the order of its records checked: an establishment under the
// company of the "01->" line above it, an exercise under an establishment,
// a company once. Nothing of the database is asked here.
struct ArquivoLido {
    QList<text::Registro> registros;
    QStringList recusas;
    // What the closing words say of the reading (a last line without its
    // end, lines read as UTF-8), a line each.
    QString aviso;
};

bool LeArquivoEmpresa(const QString& arquivo, ArquivoLido& lido) {
    text::RegistrosLidos r;
    if (!text::LeArquivoRegistros(arquivo, arquivoempresa::Tipos(), r)) return false;
    lido.registros = r.Registros;
    lido.recusas = r.Recusas;
    QStringList avisos = r.Avisos.mid(r.Recusas.size());
    // Blanks after the last line end are no line cut.
    if (const int semFim = r.Relatorio.UltimaSemFim();
        semFim > 0 && (r.Registros.isEmpty() || r.Registros.constLast().Linha() != semFim))
        avisos.removeOne(text::AvisoUltimaLinhaSemFim(semFim));
    lido.aviso = avisos.join(QLatin1Char('\n'));
    // The order is checked on a file whose every line was read: a line left
    // out would misplace the ones after it.
    if (!lido.recusas.isEmpty()) return true;
    QSet<QString> empresas;
    QString empresaAtual;
    bool temEstab = false;
    for (const text::Registro& reg : std::as_const(lido.registros)) {
        const QString onde = QStringLiteral("linha ") + QString::number(reg.Linha()) + QStringLiteral(": ");
        switch (Tipo(reg.Tipo())) {
        case arquivoempresa::Empresa:
            empresaAtual = Codigo(reg.Texto(arquivoempresa::EmpCodigo));
            if (empresas.contains(empresaAtual))
                lido.recusas << Campo(reg, arquivoempresa::EmpCodigo) + QStringLiteral("EMPRESA ") + empresaAtual +
                                    QStringLiteral(" repetida no arquivo");
            empresas.insert(empresaAtual);
            temEstab = false;
            break;
        case arquivoempresa::Estabelecimento:
            if (empresaAtual.isEmpty())
                lido.recusas << onde + QStringLiteral("estabelecimento antes de qualquer empresa (01->)");
            else if (Codigo(reg.Texto(arquivoempresa::EstCodEmpresa)) != empresaAtual)
                lido.recusas << Campo(reg, arquivoempresa::EstCodEmpresa) + QLatin1Char('\'') +
                                    text::Cita(reg.Texto(arquivoempresa::EstCodEmpresa).trimmed()) +
                                    QStringLiteral("' não é a empresa ") + empresaAtual +
                                    QStringLiteral(" da linha 01-> que o precede");
            temEstab = true;
            break;
        case arquivoempresa::Exercicio:
            if (!temEstab) lido.recusas << onde + QStringLiteral("exercício antes de qualquer estabelecimento (02->)");
            break;
        }
    }
    return true;
}

// A date of the file as the database stores it; NULL when empty.
QString DataGravada(const text::Registro& r, int campo) {
    return r.Vazio(campo) ? QStringLiteral("NULL") : r.Data(campo).toString(Qt::ISODate);
}

// The import in the list of imports of delimited files: the reading and the
// checks of order the window runs before it asks the database anything; an
// exercise's keys are drawn when stored, the rest of it as read.
const bool kImportacao = [] {
    text::ImportacaoDelimitada i;
    i.nome = QStringLiteral("empresa da auditoria: importa TXT");
    i.leiaute = arquivoempresa::Tipos().at(arquivoempresa::Exercicio).leiaute;
    i.cabecalho = arquivoempresa::CabecalhoDeExemplo();
    i.linhaBoa = arquivoempresa::ExercicioDeExemplo();
    i.gravadoBom = QStringLiteral("EXERCÍCIO 2015|2015-01-01|2015-12-31");
    i.importa = [](const QString& arquivo) {
        text::ResultadoImportacao r;
        ArquivoLido lido;
        if (!LeArquivoEmpresa(arquivo, lido)) {
            r.mensagem = QStringLiteral("ARQUIVO ") + arquivo + QStringLiteral(" não pode ser aberto");
            return r;
        }
        if (!lido.recusas.isEmpty()) {
            r.mensagem = text::ResumoRecusas(lido.recusas);
            return r;
        }
        int exercicios = 0;
        for (const text::Registro& reg : std::as_const(lido.registros))
            if (reg.Tipo() == arquivoempresa::Exercicio) {
                ++exercicios;
                r.gravados << reg.Texto(arquivoempresa::ExeDescricao) + QLatin1Char('|') +
                                  DataGravada(reg, arquivoempresa::ExeDataInicio) + QLatin1Char('|') +
                                  DataGravada(reg, arquivoempresa::ExeDataFinal);
            }
        r.aceito = !lido.registros.isEmpty();
        r.mensagem = QString::number(exercicios) + QStringLiteral(" exercício(s)") +
                     (lido.aviso.isEmpty() ? QString() : QLatin1Char('\n') + lido.aviso);
        return r;
    };
    text::RegistraImportacao(i);
    return true;
}();

}  // namespace

// ============================================================= company file

void TFrSelServico::Button8Click() {
    const QString codigo = CampoAtual(DBGrid1, QStringLiteral("CODIGO"));
    if (codigo.isEmpty()) Recusa(QStringLiteral("nenhum registro selecionado"));
    ExportaEmpresaTxt(codigo);
}

void TFrSelServico::ExportaEmpresaTxt(const QString& codigo) {
    if (!Rotinasgerais::Pergunta(QStringLiteral("exporta em txt a empresa ") + codigo)) return;
    Tdmarquivosapl& m = consultas();
    // Every line is made, and every value checked, before the file is chosen.
    QStringList linhas;
    PercorreLista(m, m.CsAuditDetEmpresa(codigo), [&](fb::Query& q) {
        if (linhas.isEmpty()) linhas << LinhaRegistro("01->", q, QStringLiteral("EMPRESA ") + codigo);
    });
    if (linhas.isEmpty()) Recusa(QStringLiteral("EMPRESA ") + codigo + QStringLiteral(" não encontrada"));
    PercorreLista(m, m.CsAuditExpTxtEstabEmp(codigo, QString()), [&](fb::Query& estab) {
        const QString codEstab = estab.FieldByName(QStringLiteral("CODIGO")).AsString();
        linhas << LinhaRegistro("02->", estab, QStringLiteral("ESTABELECIMENTO ") + codEstab);
        PercorreLista(m, m.CsAuditExpTxtExerc(codEstab, QString()), [&](fb::Query& exerc) {
            linhas << LinhaRegistro("03->", exerc,
                                    QStringLiteral("EXERCÍCIO ") + exerc.FieldByName(QStringLiteral("CODIGO")).AsString());
        });
    });

    const QString arquivo =
        ui::dialogs().SaveFile(QStringLiteral("EXPORTA EMPRESA EM TXT"), PastaDados(),
                               QStringLiteral("exportaemp_") + codigo + QStringLiteral(".txt"), kFiltroArquivoEmpresa);
    if (arquivo.isEmpty()) return;
    QByteArray conteudo;
    for (const QString& linha : std::as_const(linhas)) conteudo += text::Cp1252::encode(linha) + "\r\n";
    // Written aside and put in place whole.
    if (QString erro; !text::GravaArquivo(arquivo, conteudo, &erro)) {
        ui::dialogs().Message(erro);
        return;
    }
    if (Rotinasgerais::Pergunta(QStringLiteral("exportação concluída. arquivo ") + arquivo +
                                QStringLiteral("\nquer ver o arquivo")))
        Rotinasgerais::AbreArquivo(arquivo);
}

void TFrSelServico::Button9Click() {
    const QString arquivo =
        ui::dialogs().OpenFile(QStringLiteral("IMPORTA EMPRESA EM TXT"), PastaDados(), kFiltroArquivoEmpresa);
    if (arquivo.isEmpty()) return;
    ArquivoLido lido;
    if (!LeArquivoEmpresa(arquivo, lido)) {
        ui::dialogs().Message(QStringLiteral("ARQUIVO ") + arquivo + QStringLiteral(" não pode ser aberto"));
        return;
    }
    Tdmarquivosapl& m = consultas();
    if (!m.db()) Recusa(QStringLiteral("banco de dados da aplicação não está aberto"));
    // A company of the file already registered refuses it, as a line of it.
    for (const text::Registro& r : std::as_const(lido.registros))
        if (r.Tipo() == arquivoempresa::Empresa && m.EmpresaCadastrada(Codigo(r.Texto(arquivoempresa::EmpCodigo))))
            lido.recusas << Campo(r, arquivoempresa::EmpCodigo) + QStringLiteral("EMPRESA ") +
                                Codigo(r.Texto(arquivoempresa::EmpCodigo)) + QStringLiteral(" já está cadastrada");
    if (!lido.recusas.isEmpty())
        Recusa(text::ResumoRecusas(lido.recusas) + QStringLiteral("\nARQUIVO ") + arquivo +
               QStringLiteral(" recusado: nenhuma empresa foi importada"));
    const QList<text::Registro>& registros = lido.registros;
    if (registros.isEmpty()) {
        ui::dialogs().Message(QStringLiteral("ARQUIVO ") + arquivo +
                              QStringLiteral(" sem nenhum registro: nenhuma empresa foi importada"));
        return;
    }

    // Companies keep their code; establishments and exercises get new keys,
    // an exercise belonging to the establishment of the "02->" line above it.
    // The keys of each table are taken in one run.
    QList<int> chavesEstab, chavesExerc;
    for (const text::Registro& r : registros)
        if (r.Tipo() == arquivoempresa::Estabelecimento) chavesEstab << m.ProximoCodigo(AUD_02_ESTAB);
    for (const text::Registro& r : registros)
        if (r.Tipo() == arquivoempresa::Exercicio) chavesExerc << m.ProximoCodigo(AUD_03_PERIODO);
    QStringList comandos, origens;
    QString nome, estab;
    int nEstab = 0, nExerc = 0;
    for (const text::Registro& r : registros) {
        const QStringList& c = r.Campos();
        if (r.Tipo() == arquivoempresa::Empresa) {
            comandos << QStringLiteral("INSERT INTO ") + AUD_01_EMPRESA +
                            QStringLiteral(" ( CODIGO, NOME, FANTASIA, INSCRICAO )\nVALUES ( ") + TrataNumeroFirebird(c[0]) +
                            QStringLiteral(", ") + TrataStringFirebird(c[1]) + QStringLiteral(", ") +
                            TrataStringFirebird(c[2]) + QStringLiteral(", ") + TrataNumeroFirebird(c[3]) + QStringLiteral(" )");
            nome = c[1];
        } else if (r.Tipo() == arquivoempresa::Estabelecimento) {
            estab = QString::number(chavesEstab.at(nEstab++));
            QStringList valores{estab, TrataNumeroFirebird(c[1])};
            for (int k = 2; k < 14; ++k) valores << TrataStringFirebird(c[k]);
            comandos << QStringLiteral("INSERT INTO ") + AUD_02_ESTAB +
                            QStringLiteral(" ( CODIGO, CODEMPRESA, NOME, INSCRICAO, CNPJ, END_LOGRAD_TIPO, END_LOGRAD_NOME, "
                                           "END_COMPLEM, END_NUMERO, END_BAIRRO, END_DISTRITO, END_MUNICIPIO, END_CEP, "
                                           "END_UF )\nVALUES ( ") +
                            valores.join(QStringLiteral(", ")) + QStringLiteral(" )");
        } else {
            comandos << QStringLiteral("INSERT INTO ") + AUD_03_PERIODO +
                            QStringLiteral(" ( CODIGO, CODESTAB, DESCRICAO, DATA_INICIO, DATA_FINAL )\nVALUES ( ") +
                            QString::number(chavesExerc.at(nExerc++)) + QStringLiteral(", ") + estab +
                            QStringLiteral(", ") + TrataStringFirebird(c[2]) + QStringLiteral(", ") +
                            TrataDataFirebird(c[3]) + QStringLiteral(", ") + TrataDataFirebird(c[4]) + QStringLiteral(" )");
        }
        origens << QStringLiteral("linha ") + QString::number(r.Linha());
    }
    m.EnviaComandosDbUnidade(comandos, origens);
    MostraEmpresas(QString());
    ui::dialogs().Message(QStringLiteral("ok. Empresa ") + nome + QStringLiteral(" importada: ") +
                          QString::number(nEstab) + QStringLiteral(" estabelecimento(s), ") + QString::number(nExerc) +
                          QStringLiteral(" exercício(s)") +
                          (lido.aviso.isEmpty() ? QString() : QLatin1Char('\n') + lido.aviso));
}

// ============================================================= list exports

void TFrSelServico::ExportaLista(ui::DBGrid* grade, const QString& pasta, const QString& nome, const QString& filtro,
                                 bool csv) {
    fb::Query* q = grade->DataSet();
    if (!q || !q->Active()) {
        ui::ShowMessage(QStringLiteral("nenhum registro encontrado na DataSet"));
        return;
    }
    const QString arquivo = ui::dialogs().SaveFile(QStringLiteral("EXPORTA"), pasta, nome, filtro);
    if (arquivo.isEmpty()) return;
    if (csv)
        Rotinasgerais::ExportaCsv(arquivo, *q, false);
    else
        Rotinasgerais::ExportaDataSetTxt(arquivo, *q, false);
}

namespace {
const QString kFiltroTxt = QStringLiteral("arquivos TXT (*.txt);;todos os arquivos (*.*)");
}

void TFrSelServico::Button4Click() {
    ExportaLista(DBGrid1, Rotinasgerais::PastaExportaTxt(), QStringLiteral("expempresas.txt"), kFiltroTxt, false);
}

void TFrSelServico::Button5Click() {
    ExportaLista(DBGrid2, Rotinasgerais::PastaExportaTxt(), QStringLiteral("expestab.txt"), kFiltroTxt, false);
}

void TFrSelServico::Button6Click() {
    ExportaLista(DBGrid3, Rotinasgerais::PastaExportaTxt(), QStringLiteral("expexerc.txt"), kFiltroTxt, false);
}

void TFrSelServico::Button35Click() {
    ExportaLista(DBGrid1, Rotinasgerais::PastaExportaExcel(), QStringLiteral("expempresas.csv"),
                 QStringLiteral("arquivos CSV (*.CSV);;todos os arquivos (*.*)"), true);
}
