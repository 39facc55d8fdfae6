// The CFOP register page of the audit register window: the code box and the
// questions before a save, the check before a CFOP is added or its code
// changed, and its text file (CODIGO;TIPO;DESCRICAO, one CFOP a line, CR LF,
// a field holding ";" between quotes),
// written whole and read back whole: an import checks every line first and
// writes in one transaction.

#include "registers/TFrCadastros.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "db/application/PreencheTabelasApl.h"
#include "common/QueryPool.h"
#include "db/query/Tdmarquivos.h"
#include "fb/BoundCommand.h"
#include "fb/Query.h"
#include "common/Geralbrevanton_4.h"
#include "text/Cp1252.h"
#include "text/Citacao.h"
#include "ui/Dialogs.h"

#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include "text/LeitorRegistros.h"
#include "text/LeitorLinhas.h"
#include "text/EscritorArquivo.h"

#include <algorithm>

namespace {

const QString kArquivoCfops = QStringLiteral("\\ExportaCFOPs.txt");
const QString kFiltroTxt = QStringLiteral("arquivos TXT (*.txt);;todos os arquivos (*.*)");

bool Inteiro(const QString& texto, qint64& valor) {
    static const QRegularExpression forma(QStringLiteral("^-?[0-9]{1,9}$"));
    const QString t = texto.trimmed();
    if (!forma.match(t).hasMatch()) return false;
    valor = t.toLongLong();
    return true;
}

}  // namespace

bool CodigoCfopDoArquivo(const QString& texto, qint64& valor) {
    static const QRegularExpression forma(QStringLiteral("^[1-9][0-9]{3}$"));
    const QString t = texto.trimmed();
    if (!forma.match(t).hasMatch()) return false;
    valor = t.toLongLong();
    return true;
}

namespace {

// The CFOPs' file as the export writes it: CODIGO;TIPO;DESCRICAO and
// whatever follows, not read; a description holding ";" between quotes. A
// CFOP without TIPO is written with it empty, and goes back in with it NULL.
const text::LeiauteRegistros& LeiauteCfops() {
    static const text::LeiauteRegistros leiaute = [] {
        text::LeiauteRegistros l;
        l.aspas = true;
        l.camposAMais = true;
        l.campos = {text::CampoCodigo(QStringLiteral("CODIGO"), 4), text::CampoTexto(QStringLiteral("TIPO"), 0, true),
                    text::CampoTexto(QStringLiteral("DESCRICAO"), 0, true)};
        return l;
    }();
    return leiaute;
}

struct CfopLido {
    int linha;
    qint64 codigo;
    QString tipo, descricao;
};

// Reads and checks the file; raises the refusal of every bad line, recusa
// giving each its words ("linha N do arquivo [F]: ...").
QList<CfopLido> LeCfops(const QString& arquivo, QString& aviso,
                        const std::function<registros::ErroCadastro(int, const QString&)>& recusa) {
    text::RegistrosLidos lido;
    if (!text::LeArquivoRegistros(arquivo, LeiauteCfops(), lido))
        throw registros::ErroCadastro(QStringLiteral("arquivo [") + arquivo + QStringLiteral("] não pode ser aberto"));
    if (!lido.Recusas.isEmpty())
        throw registros::ErroCadastro(QStringLiteral("arquivo [") + arquivo + QStringLiteral("]: ") +
                                      text::ResumoRecusas(lido.Recusas) + QStringLiteral("; nenhum CFOP foi importado"));
    QList<CfopLido> r;
    for (const text::Registro& l : std::as_const(lido.Registros)) {
        CfopLido c{l.Linha(), 0, l.Texto(1).trimmed(), l.Texto(2).trimmed()};
        if (!CodigoCfopDoArquivo(l.Texto(0), c.codigo))
            throw recusa(c.linha, QStringLiteral("CODIGO inválido (") + text::Cita(l.Texto(0)) +
                                      QStringLiteral("): o CFOP tem quatro dígitos, de 1000 a 9999"));
        r << c;
    }
    aviso = lido.Avisos.join(QLatin1Char('\n'));
    return r;
}

// The import in the list of imports of delimited files.
const bool kImportacaoCfops = text::RegistraImportacao({
    .nome = QStringLiteral("CFOPs da auditoria: importa TXT"),
    .leiaute = LeiauteCfops(),
    .linhaBoa = "5102;SS;VENDA DE PRODU\xC7\xC3O",
    .gravadoBom = QStringLiteral("5102|SS|VENDA DE PRODUÇÃO"),
    .importa = text::ImportaRecusando<registros::ErroCadastro>(
        [](const QString& arquivo, text::ResultadoImportacao& r) {
            QString aviso;
            const QList<CfopLido> cfops = LeCfops(arquivo, aviso, [](int linha, const QString& motivo) {
                return registros::ErroCadastro(QStringLiteral("linha ") + QString::number(linha) + QStringLiteral(": ") + motivo);
            });
            r.aceito = !cfops.isEmpty();
            r.mensagem = QStringLiteral("registros importados") + (aviso.isEmpty() ? QString() : QLatin1Char('\n') + aviso);
            for (const CfopLido& c : cfops)
                r.gravados << QString::number(c.codigo) + QLatin1Char('|') + c.tipo + QLatin1Char('|') + c.descricao;
        }),
});

}  // namespace

bool TFrCadastros::ConsisteCadCfop() {
    registros::CadastroPagina* p = PaginaCfop;
    const int op = p->Op;
    if (op != 1 && op != 2) return true;
    const QString codigo = p->EditChave->text().trimmed();
    qint64 n = 0;
    // A code that is no whole number is refused by the save itself.
    if (!Inteiro(codigo, n)) return true;
    if (op == 2 && codigo == CodigoCfopLembrado.trimmed()) return true;
    const TInfCfop existente = dmarquivos->ObtemDadosCfop(codigo);
    if (!existente.Ok()) return true;
    QStringList linhas;
    existente.Descreve(linhas);
    const QString texto =
        op == 1 ? QStringLiteral("CFOP ") + codigo + QStringLiteral(" não pode ser incluso pois JÁ ESTÁ CADASTRADO.\nvide dados cadastrado\n\n")
                : QStringLiteral("CFOP ") + CodigoCfopLembrado + QStringLiteral(" não pode ser alterado para ") + codigo +
                      QStringLiteral(" pois este JÁ ESTÁ CADASTRADO.\nvide dados\n\n");
    ui::dialogs().Message(texto + linhas.join(QLatin1Char('\n')));
    return false;
}

void TFrCadastros::PreencheChaveCfop(int op) {
    // The page has put the stored code in its key box as every bound box
    // takes a stored value: a code of more than the four digits a new code
    // takes (stored by an older import) is shown whole, read-only, the box
    // naming it, never cut to four; the box takes its four again for the
    // next code that fits.
    const fb::Query* q = PaginaCfop->Dados();
    CodigoCfopLembrado = op == 1 || !q ? QString() : q->FieldByName(QStringLiteral("CODIGO")).AsString();
}

bool TFrCadastros::PerguntaCadCfop(int op, const QString& codigo) {
    registros::CadastroPagina* p = PaginaCfop;
    const QString proposta = QStringLiteral("você está propondo uma ");
    const QString confirma = QStringLiteral(". Confirma esta operação");
    if (op == 3) return Rotinasgerais::Pergunta(proposta + QStringLiteral("EXCLUSÃO do CFOP ") + codigo + confirma);
    return Rotinasgerais::Pergunta(proposta + p->TextoOperacao() + confirma) &&
           Rotinasgerais::Pergunta(p->TextoComando(op, codigo));
}

void TFrCadastros::Button190Click() {
    Tdmarquivos& dm = *dmarquivos;
    dm.SaveDialog1.FileName = MontaCaminho(Geralbrevanton::PastaPreencheTabelas(), kArquivoCfops);
    dm.SaveDialog1.Filter = kFiltroTxt;
    if (!dm.SaveDialog1.Execute()) return;
    ExportaCadCfop(dm.SaveDialog1.FileName);
    ui::dialogs().Message(QStringLiteral("registros exportados para \n") + dm.SaveDialog1.FileName);
}

void TFrCadastros::ExportaCadCfop(const QString& arquivo) {
    Tdmarquivos& dm = *dmarquivos;
    consulta::ParEmprestado par(dm.Aud_AbreCadCfop(QString(), TInfFiltro()));
    fb::Query& q = *par.q();
    QByteArray conteudo;
    const QString sep = QStringLiteral(";");
    for (q.First(); !q.Eof(); q.Next()) {
        const QString linha = q.FieldByName(QStringLiteral("CODIGO")).AsString() + sep +
                              Rotinasgerais::CampoCsvSemAspas(q.FieldByName(QStringLiteral("TIPO")).AsString(), sep) + sep +
                              Rotinasgerais::CampoCsvSemAspas(q.FieldByName(QStringLiteral("DESCRICAO")).AsString(), sep);
        conteudo += text::Cp1252::encode(linha) + "\r\n";
    }
    QString erro;
    if (!text::GravaArquivo(arquivo, conteudo, &erro)) throw registros::ErroCadastro(erro);
}

void TFrCadastros::Button191Click() {
    Tdmarquivos& dm = *dmarquivos;
    dm.OpenDialog1.FileName = MontaCaminho(Geralbrevanton::PastaPreencheTabelas(), kArquivoCfops);
    dm.OpenDialog1.Filter = kFiltroTxt;
    if (!dm.OpenDialog1.Execute()) return;
    const QString arquivo = dm.OpenDialog1.FileName;
    // leitura [QFile]: only checks that the file opens; ImportaCadCfop reads it through text::LeitorRegistros
    if (QFile f(arquivo); !f.open(QIODevice::ReadOnly)) {
        ui::dialogs().Message(QStringLiteral("arquivo [") + arquivo + QStringLiteral("] não pode ser aberto"));
        return;
    }
    QString semFim;
    const int puladas = ImportaCadCfop(arquivo, &semFim);
    QString texto = QStringLiteral("registros importados de \n") + arquivo;
    if (puladas > 0)
        texto += QStringLiteral("\n") + QString::number(puladas) +
                 QStringLiteral(" CFOP(s) já cadastrado(s), não importado(s)");
    if (!semFim.isEmpty()) texto += QStringLiteral("\n") + semFim;
    ui::dialogs().Message(texto);
}

int TFrCadastros::ImportaCadCfop(const QString& arquivo, QString* semFim) {
    Tdmarquivos& dm = *dmarquivos;
    const auto recusa = [&arquivo](int linha, const QString& motivo) {
        return registros::ErroCadastro(QStringLiteral("linha ") + QString::number(linha) + QStringLiteral(" do arquivo [") +
                                       arquivo + QStringLiteral("]: ") + motivo +
                                       QStringLiteral("; nenhum CFOP foi importado"));
    };
    QSet<qint64> registrados;
    {
        consulta::ParEmprestado par(dm.pool().PegaQueryLivre());
        fb::Query& q = *par.q();
        q.setSql(QStringLiteral("SELECT CODIGO FROM AUD_14_CAD_CFOP"));
        q.Open();
        for (; !q.Eof(); q.Next()) registrados.insert(q.Fields(0).AsInt64());
    }
    QString aviso;
    QList<CfopLido> novos;
    int puladas = 0;
    for (const CfopLido& c : LeCfops(arquivo, aviso, recusa)) {
        if (registrados.contains(c.codigo)) {
            ++puladas;
            continue;
        }
        registrados.insert(c.codigo);
        novos << c;
    }
    if (!dm.db() || !dm.tr()) throw registros::ErroCadastro(QStringLiteral("banco de dados da auditoria não está aberto"));
    dm.tr()->EnsureStarted();
    fb::BoundCommand insere(*dm.db(), *dm.tr(),
                            QStringLiteral("INSERT INTO AUD_14_CAD_CFOP (CODIGO, TIPO, DESCRICAO) VALUES (?, ?, ?)"));
    const auto texto = [](const QString& t) { return t.isEmpty() ? fb::Value() : fb::Value(fb::Value::Storage(t)); };
    for (const CfopLido& c : std::as_const(novos)) {
        if (c.tipo.size() > insere.TextWidth(1)) throw recusa(c.linha, QStringLiteral("TIPO longo demais (") + text::Cita(c.tipo) + QLatin1Char(')'));
        if (c.descricao.size() > insere.TextWidth(2)) throw recusa(c.linha, QStringLiteral("DESCRICAO longa demais"));
    }
    // The rows go in as one unit that waits within a bound beside another
    // program's open write; the waiting window's "Cancela" leaves the table
    // as it was.
    dm.UnidadeComEspera(QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não importado"), [&] {
        for (const CfopLido& c : std::as_const(novos))
            insere.Execute({fb::Value(fb::Value::Storage(int64_t(c.codigo))), texto(c.tipo), texto(c.descricao)});
    });
    AbreCadCfop(QString());
    // A last line without its end is stored as read, and named.
    if (semFim) *semFim = aviso;
    return puladas;
}
