// The split, the record line and the stored row of every SINTEGRA record,
// driven by the record class's table of fields and columns.
#include "imports/sintegra/TBaseSintegraReg.h"

#include "common/Rotinasgerais.h"
#include "fb/Query.h"
#include "imports/sintegra/geralLibSintegra.h"
#include "text/ValueText.h"
#include "ui/Dialogs.h"

#include <QDate>
#include <QTableWidget>

using Rotinasgerais::Erro;

// ------------------------------------------------------------------ field

TCampoSint::TCampoSint(int tamanho_, QChar tipo_, const QString& nome_) {
    // Limpa also resets tamanho, tipo and nome, so it has to run before the assignments below.
    // decimais stays 0 until AtribuiDecimais is called.
    Limpa();
    tamanho = tamanho_;
    // The switches on tipo compare with capitals, so an 'n' has to be stored as 'N' to be
    // formatted and split as a number.
    tipo = tipo_.toUpper();
    nome = nome_;
}

void TCampoSint::Limpa() {
    tamanho = 0;
    decimais = 0;
    tipo = QLatin1Char(' ');
    nome.clear();
    valor.clear();
    formatado.clear();
}

// Rebuilds formatado from valor, replacing the plain copy that AtribuiValor left there. It is
// emptied first, so it stays empty if a formatting routine raises. A type other than N, X or D
// also gives an empty text, which makes the record line too short by tamanho positions.
QString TCampoSint::TextoFormatado() {
    formatado.clear();
    switch (tipo.unicode()) {
        case 'N': formatado = geralLibSintegra::MontaCampoN(valor, tamanho, decimais, nome); break;
        case 'X': formatado = geralLibSintegra::MontaCampoX(valor, tamanho); break;
        case 'D': formatado = geralLibSintegra::MontaCampoD(valor); break;
        default: break;
    }
    return formatado;
}

// ----------------------------------------------------------------- record

TBaseSintegraReg::TBaseSintegraReg() : legenda(QStringLiteral("legenda não atribuida")) {}

TBaseSintegraReg::~TBaseSintegraReg() = default;

// The order of these calls fixes both the index of each field and its position in the record line.
// Fields are held by pointer, so a reference to one stays good while the vector grows.
void TBaseSintegraReg::AdicionaCampo(int tamanho, QChar tipo, const QString& nome) {
    campos.push_back(std::make_unique<TCampoSint>(tamanho, tipo, nome));
}

void TBaseSintegraReg::AdicionaCampoDec(int tamanho, int decimais, QChar tipo, const QString& nome) {
    AdicionaCampo(tamanho, tipo, nome);
    campos.back()->AtribuiDecimais(decimais);
}

void TBaseSintegraReg::AdicionaCampoNumerico(const QString& nome, int tamanho, int decimais) {
    AdicionaCampoDec(tamanho, decimais, QLatin1Char('N'), nome);
}

void TBaseSintegraReg::AdicionaCampoTexto(const QString& nome, int tamanho) {
    AdicionaCampo(tamanho, QLatin1Char('X'), nome);
}

void TBaseSintegraReg::AdicionaCampoData(const QString& nome) { AdicionaCampo(8, QLatin1Char('D'), nome); }

// This sum, not tamanhoRegistro, is the length that desmontaTexto and montaTexto check against.
// The decimals are part of tamanho: a field of 13 with 2 decimals counts 13.
int TBaseSintegraReg::SomaTamanhos() const {
    int soma = 0;
    for (const auto& c : campos) soma += c->tamanho;
    return soma;
}

// Does not return false: the result is true or an Erro. With tamanhoRegistro at its default of
// 126, fields that add up to 125 raise.
bool TBaseSintegraReg::VerificaTamanho() const {
    const int soma = SomaTamanhos();
    if (soma != tamanhoRegistro)
        throw Erro(QStringLiteral("tamanho de registro incorreto: \nesperado: ") + QString::number(tamanhoRegistro) +
                   QStringLiteral("\nencontrado: ") + QString::number(soma));
    return true;
}

void TBaseSintegraReg::CampoForaDoLimite() { throw Erro(QStringLiteral("quantidade campos maior que limite")); }

// Checks the index itself before calling Campo, so a bad one raises this message and not that of
// CampoForaDoLimite. The text goes in unconverted and must already be in the internal form.
void TBaseSintegraReg::AtribuiValorCampo(int indice, const QString& texto) {
    if (indice < 0 || indice >= QtdeCampos())
        throw Erro(QStringLiteral("class TBaseSintegraReg: Índice campo ultrapassou limite"));
    Campo(indice).AtribuiValor(texto);
}

// The length is checked before any field is touched, but the fields are then written one at a
// time. When one cannot be read, those before it already hold the new line's values and those
// after it still hold the old ones, so the record must not be used after a failure.
void TBaseSintegraReg::desmontaTexto(const QString& linha) {
    const int esperado = SomaTamanhos();
    if (linha.size() != esperado)
        throw Erro(QStringLiteral("no desmontaTexto da classe base:\n") + QStringLiteral("problema no registro ") + linha +
                   QStringLiteral("\n") + QStringLiteral("tamanho do registro (") + QString::number(linha.size()) +
                   QStringLiteral(") ") + QStringLiteral("diferente do tamanho esperado (") + QString::number(esperado) +
                   QStringLiteral(")"));
    // Zero-based offset of the current field. Fields of 2, 14 and 14 positions start at 0, 2 and
    // 16; the failure message adds 1, so it reports the third at position 17.
    int inicio = 0;
    for (int i = 0; i < QtdeCampos(); ++i) {
        TCampoSint& c = *campos[size_t(i)];
        // Within the line: its length is the sum of the fields'.
        const QStringView pedaco(linha.constData() + inicio, c.tamanho);
        // The usual field is written straight into the value and its
        // formatted twin, in the buffers of the line before; only a field
        // the full routines must read goes through them.
        if (geralLibSintegra::DesmontaCampoEm(c.tipo, pedaco, c.decimais, c.valor)) {
            // Leaves valor and formatado equal, as AtribuiValor does on the slower path. inicio
            // has to advance on both paths, or every later field would be cut from the wrong
            // place.
            geralLibSintegra::CopiaTexto(c.valor, c.formatado);
            inicio += c.tamanho;
            continue;
        }
        QString v;
        try {
            switch (c.tipo.unicode()) {
                case 'N': v = geralLibSintegra::DesmontaCampoN(pedaco, c.tamanho, c.decimais, c.nome); break;
                case 'X': v = geralLibSintegra::DesmontaCampoX(pedaco); break;
                case 'D': v = geralLibSintegra::DesmontaCampoD(pedaco, c.nome); break;
                default: v = pedaco.toString(); break;
            }
        } catch (const Erro& e) {
            // def_ is tested here instead of calling def(), because a record whose fields were
            // added by hand has none. def() would then raise its own error and hide the one about
            // the field.
            throw Erro(QStringLiteral("registro ") + QLatin1String(def_ ? def_->tipoRegistro : "") +
                       QStringLiteral(", posição ") + QString::number(inicio + 1) + QStringLiteral(": ") + e.message());
        }
        AtribuiValorCampo(i, v);
        inicio += c.tamanho;
    }
}

void TBaseSintegraReg::desmontaStrings(const QTableWidget& grade) {
    const int linhas = grade.rowCount();
    // Row 0 is the title, so a record of 30 fields needs exactly 31 rows.
    if (linhas - 1 != QtdeCampos())
        throw Erro(QStringLiteral("no desmontaStrings da classe base:\n") + QStringLiteral("problema no registro \n") +
                   QStringLiteral("\ntamanho do registro (") + QString::number(linhas) + QStringLiteral(") ") +
                   QStringLiteral("diferente do tamanho esperado (") + QString::number(QtdeCampos()) +
                   QStringLiteral(")"));
    for (int i = 0; i < QtdeCampos(); ++i) {
        // A cell that was not created gives a null item and is read as an empty text.
        const QTableWidgetItem* item = grade.item(i + 1, 2);
        const QString texto = item ? item->text() : QString();
        const TCampoSint& c = *campos[size_t(i)];
        // A numeric cell is taken as it stands, without DesmontaCampoN, which reads fixed-width
        // digits. It must therefore hold the internal form already, such as 123,45.
        QString v = texto;
        if (c.tipo == QLatin1Char('X')) v = geralLibSintegra::DesmontaCampoX(texto);
        else if (c.tipo == QLatin1Char('D')) v = geralLibSintegra::DesmontaCampoD(texto, c.nome);
        AtribuiValorCampo(i, v);
    }
}

// The first field that fails to format ends the loop, and the line keeps just the fields before
// it. With fields of 2, 14 and 14, a failure in the third leaves 16 positions against 30, so the
// user sees the error and then the question about the length. The short line is returned whatever
// the answer, so callers cannot take a returned line as proof of success.
QString TBaseSintegraReg::montaTexto() {
    QString linha;
    try {
        for (const auto& c : campos) linha += c->TextoFormatado();
    } catch (const std::exception& e) {
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
    const int previsto = SomaTamanhos();
    if (linha.size() != previsto &&
        Rotinasgerais::Pergunta(QStringLiteral("tamanho incorreto: no registro \n") + linha +
                                QStringLiteral("\n encontrado ") + QString::number(linha.size()) +
                                QStringLiteral(" / previsto ") + QString::number(previsto) +
                                QStringLiteral(". Quer ver detalhes")))
        ExibeDetalhes();
    return linha;
}

// Formats each field inside its own try, so a failing one shows its error in place of its text and
// the others are still listed. The position shown after the slash counts from 0, unlike the one in
// desmontaTexto's message. Calling TextoFormatado also refreshes formatado.
void TBaseSintegraReg::ExibeDetalhes() {
    QString texto;
    int inicio = 0;
    for (const auto& c : campos) {
        QString formatado;
        try {
            formatado = c->TextoFormatado();
        } catch (const std::exception& e) {
            formatado = QString::fromUtf8(e.what());
        }
        texto += c->nome + QLatin1Char('(') + QString::number(c->tamanho) + QLatin1Char(',') +
                 QString::number(c->decimais) + QStringLiteral(")/") + QString::number(inicio) + QStringLiteral(": ") +
                 formatado + QLatin1Char('\n');
        inicio += c->tamanho;
    }
    ui::ShowMessage(texto);
}

void TBaseSintegraReg::ExibeValores() {
    QString texto;
    for (const auto& c : campos) texto += c->nome + QStringLiteral(" = ") + c->valor + QLatin1Char('\n');
    ui::ShowMessage(texto);
}

// ------------------------------------------------------- definition-driven

const RegistroSintDef& TBaseSintegraReg::def() const {
    // def_ is null until DeclaraCampos runs, so the INSERT routines cannot be used before it.
    if (!def_) throw Erro(QStringLiteral("class TBaseSintegraReg: registro sem definição de campos"));
    return *def_;
}

void TBaseSintegraReg::DeclaraCampos(const RegistroSintDef& d) {
    def_ = &d;
    for (const CampoSintDef& c : d.campos) {
        const QString nome = QString::fromUtf8(c.nome);
        switch (c.tipo) {
            case 'N': AdicionaCampoNumerico(nome, c.tamanho, c.decimais); break;
            // The length in the definition is not used for a date: the field takes 8 positions.
            case 'D': AdicionaCampoData(nome); break;
            default: AdicionaCampoTexto(nome, c.tamanho); break;
        }
    }
    colunas_.clear();
    for (const ColunaSintDef& c : d.colunas) colunas_ << QString::fromUtf8(c.coluna);
}

// Entry i of d fills field i, so the fields must have been declared from the same definition. With
// apenasDigitos, a text such as 12.345-6 is stored as 123456.
void TBaseSintegraReg::PreencheDoDataSetDef(const RegistroSintDef& d, const fb::Query& dataset) {
    for (size_t i = 0; i < d.campos.size(); ++i) {
        QString v = dataset.FieldByName(QString::fromUtf8(d.campos[i].colunaDataSet)).AsString();
        if (d.campos[i].apenasDigitos) v = geralLibSintegra::ApenasDigitos(v);
        AtribuiValorCampo(int(i), v);
    }
}

const QStringList& TBaseSintegraReg::ColunasParaTabela() const {
    // Called for its check alone: it raises when DeclaraCampos has not run, where an empty column
    // list would otherwise be returned.
    def();
    return colunas_;
}

// Columns A and B of table T give INSERT INTO T (A, B) VALUES (?, ?). The table name comes from
// the definition, while the INSERT text of MontaInsert uses nomeTabela, so the two must agree for
// both forms to reach the same table.
QString TBaseSintegraReg::ComandoParaTabela() const {
    const QStringList& colunas = ColunasParaTabela();
    QStringList marcas;
    for (qsizetype i = 0; i < colunas.size(); ++i) marcas << QStringLiteral("?");
    return QStringLiteral("INSERT INTO ") + QLatin1String(def().tabela) + QStringLiteral(" (") +
           colunas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") + marcas.join(QStringLiteral(", ")) +
           QLatin1Char(')');
}

namespace {

// A key as the INSERT text writes it: a decimal integer, or nothing when the
// caller left it empty (the database then refuses the statement).
QString textoChave(const QString& chave, const char* coluna) {
    // The key goes into the statement without apostrophes, so the 64-bit integer check keeps any
    // other text out of the SQL. The trimmed text is returned, not the number: ' 007 ' gives 007,
    // and 12a raises.
    const QString t = chave.trimmed();
    bool ok = t.isEmpty();
    if (!ok) t.toLongLong(&ok);
    if (!ok) throw Erro(QStringLiteral("chave inválida na coluna ") + QLatin1String(coluna) + QStringLiteral(": '") + chave + QLatin1Char('\''));
    return t;
}

// D'AGUA becomes 'D''AGUA'. The reserve covers the two outer apostrophes; each doubled one adds to
// that.
QString entreApostrofos(const QString& texto) {
    QString r;
    r.reserve(texto.size() + 2);
    r += QLatin1Char('\'');
    for (QChar c : texto) {
        r += c;
        if (c == QLatin1Char('\'')) r += c;
    }
    r += QLatin1Char('\'');
    return r;
}

// The month/day/year text of a date value; empty for no date.
QString dataSql(const QString& valor) { return Rotinasgerais::DataTextoFirebird(valor); }

// The date that a month/day/year text of dataSql names (always mm/dd/yyyy
// of a valid date).
QDate dataDoTextoSql(const QString& t) {
    // Reads by fixed position: month at 0, day at 3, year from 6. QDate takes them as year, month,
    // day, hence the order of the arguments.
    const QStringView v(t);
    return QDate(v.mid(6).toInt(), v.mid(0, 2).toInt(), v.mid(3, 2).toInt());
}

// The exact number of the numeric literal that TrataNumeroFirebird writes
// for the value, so both forms store the same amount; NULL where it writes
// NULL.
fb::Value numeroExato(const QString& valor) {
    const QString literal = Rotinasgerais::TrataNumeroFirebird(valor);
    if (literal == QLatin1String("NULL")) return {};
    // The scale is minus the number of digits after the point. For 123.45 the point is at 3 and
    // the length is 6, so the scale is -2 and the number stored is 12345; for 100 there is no
    // point and the scale is 0.
    const qsizetype ponto = literal.indexOf(QLatin1Char('.'));
    const int escala = ponto < 0 ? 0 : -int(literal.size() - ponto - 1);
    int64_t escalado = 0;
    if (!text::ParseDecimal(literal, escala, escalado))
        throw Erro(QStringLiteral("valor numérico inválido '") + valor + QLatin1Char('\''));
    return fb::Value(fb::Decimal{escalado, escala});
}

// The exact number of a value in the split's own form (digits, at most
// one comma between digits, at most 18 digits), as numeroExato reads it;
// false for any other text.
bool numeroDaDivisao(const QString& valor, fb::Decimal& d) {
    // For 123,45 n ends as 12345 and escala as -2. Signs, points, blanks, and a comma at either
    // end all return false, and the caller then falls back on numeroExato. d is written only on
    // success.
    int64_t n = 0;
    int digitos = 0, escala = 0;
    bool virgula = false;
    for (qsizetype i = 0; i < valor.size(); ++i) {
        const QChar c = valor.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            // Any 18-digit number fits in 64 bits, so the multiplication below cannot overflow.
            // Leading zeros count towards the limit.
            if (++digitos > 18) return false;
            n = n * 10 + (c.unicode() - '0');
            if (virgula) --escala;
        } else if (c == QLatin1Char(',') && !virgula && i > 0 && i + 1 < valor.size()) {
            virgula = true;
        } else {
            return false;
        }
    }
    // Only an empty text gets here without digits, since a comma is accepted only after a first
    // character that was itself a digit.
    if (digitos == 0) return false;
    d = fb::Decimal{n, escala};
    return true;
}

// An integer given as its digits; NULL for a blank value.
fb::Value inteiroDoTexto(const QString& valor) {
    // Plain digits take the quick way. The rest is trimmed and read again, which lets a sign
    // through; 12,5 raises.
    if (int64_t n = 0; geralLibSintegra::InteiroDeDigitos(valor, n)) return fb::Value(n);
    const QString t = Rotinasgerais::Trim(valor);
    if (t.isEmpty()) return {};
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    if (!ok) throw Erro(QStringLiteral("valor inteiro inválido '") + valor + QLatin1Char('\''));
    return fb::Value(int64_t(n));
}

}  // namespace

QString TBaseSintegraReg::LiteralColuna(const ColunaSintDef& c, const ChavesSint& chaves) const {
    // An empty key passes through here as an empty literal, whereas ValoresInsert raises for it. A
    // change to how any kind is converted must be made in both routines, or the text and the bound
    // row will differ.
    switch (c.valor) {
        case ValorColunaSint::Codigo: return textoChave(chaves.codigo, c.coluna);
        case ValorColunaSint::CodTipo10: return textoChave(chaves.codTipo10, c.coluna);
        case ValorColunaSint::Texto: return entreApostrofos(Campo(c.campo).valor);
        case ValorColunaSint::TextoSemApostrofo:
            return entreApostrofos(Rotinasgerais::TrocaApostrofos(Campo(c.campo).valor));
        case ValorColunaSint::NumeroTexto: {
            const QString& v = Campo(c.campo).valor;
            // Trim serves only to test for a blank; the value itself is written untrimmed.
            return Rotinasgerais::Trim(v).isEmpty() ? QStringLiteral("NULL") : entreApostrofos(v);
        }
        case ValorColunaSint::Data: {
            const QString t = dataSql(Campo(c.campo).valor);
            return t.isEmpty() ? QStringLiteral("NULL") : QLatin1Char('\'') + t + QLatin1Char('\'');
        }
        case ValorColunaSint::TextoOuNulo:
        // These two kinds give the same text and differ only in ValoresInsert, which binds the
        // second as an integer.
        case ValorColunaSint::InteiroEmTexto: return Rotinasgerais::TrataStringFirebird(Campo(c.campo).valor);
        case ValorColunaSint::Numero: return Rotinasgerais::TrataNumeroFirebird(Campo(c.campo).valor);
    }
    return {};
}
QString TBaseSintegraReg::TextoChave(const QString& chave, const char* coluna) { return textoChave(chave, coluna); }

// Fills lista with the pieces of one statement, and empties valores even when the form does not
// use it. For 3 columns, ValoresNaLista gives 11 entries, with one for each value, and
// ValoresNumaLinha gives 7, the last holding all the values and the closing.
void TBaseSintegraReg::MontaInsert(const ChavesSint& chaves, QStringList& lista) {
    const RegistroSintDef& d = def();
    if (d.forma == FormaInsertSint::ColunaAColuna) {
        MontaInsertColunaAColuna(chaves, lista);
        return;
    }
    lista.clear();
    valores.clear();
    const bool numaLinha = d.forma == FormaInsertSint::ValoresNumaLinha;
    // An alias, so that one loop serves both forms: the value lines go straight to the statement
    // or wait in valores.
    QStringList& linhasValores = numaLinha ? valores : lista;
    try {
        lista << QStringLiteral("INSERT INTO ") + nomeTabela << QStringLiteral(" ( ");
        const qsizetype n = qsizetype(d.colunas.size());
        for (qsizetype i = 0; i < n; ++i)
            lista << QString::fromUtf8(d.colunas[size_t(i)].coluna) + (i + 1 < n ? QStringLiteral(", ") : QStringLiteral(" "));
        if (numaLinha) lista << QStringLiteral(") VALUES ( ");
        else lista << QStringLiteral(" ) ") << QStringLiteral(" VALUES ( ");
        for (qsizetype i = 0; i < n; ++i)
            linhasValores << LiteralColuna(d.colunas[size_t(i)], chaves) +
                                 (i + 1 < n ? QStringLiteral(", ") : QStringLiteral(" "));
        if (numaLinha) {
            valores << QStringLiteral(" );");
            QString texto;
            for (const QString& l : valores) texto += l + QLatin1Char('\n');
            lista << texto;
        } else {
            lista << QStringLiteral(" );");
        }
    } catch (const std::exception& e) {
        // The bare throw keeps the original exception and its type. Otherwise the Erro carries the
        // statement as far as it got; with ValoresNumaLinha that stops before the values, which
        // join lista only after the last one is converted.
        if (!d.envolveFalhas) throw;
        QString texto;
        for (const QString& l : lista) texto += l + QLatin1Char('\n');
        throw Erro(QStringLiteral("erro comando na tabela ") + nomeTabela + QStringLiteral("\n\n") + texto +
                   QStringLiteral("\n\n") + QString::fromUtf8(e.what()));
    }
}

void TBaseSintegraReg::MontaInsertColunaAColuna(const ChavesSint& chaves, QStringList& lista) {
    const RegistroSintDef& d = def();
    lista.clear();
    valores.clear();
    try {
        lista << QStringLiteral("INSERT INTO ") + nomeTabela << QStringLiteral(" ( ");
        valores << QStringLiteral(" values ( ");
        const qsizetype n = qsizetype(d.colunas.size());
        for (qsizetype i = 0; i < n; ++i) {
            const ColunaSintDef& c = d.colunas[size_t(i)];
            const bool ultima = i + 1 == n;
            // The column has to be added before LiteralColuna converts its value. In the opposite
            // order, the statement shown in the error would end one column before the one that
            // failed.
            lista << QString::fromUtf8(c.coluna) + (ultima ? QString() : QStringLiteral(","));
            valores << LiteralColuna(c, chaves) + (ultima ? QString() : QStringLiteral(", "));
        }
        lista << QStringLiteral(" ) ");
        valores << QStringLiteral(");");
        lista << valores.join(QLatin1Char('\n'));
    } catch (const std::exception& e) {
        if (!d.envolveFalhas) throw;
        QString texto;
        for (const QString& l : lista) texto += l + QLatin1Char('\n');
        throw Erro(QStringLiteral("erro comando na tabela ") + nomeTabela + QStringLiteral("\n\n") + texto +
                   QStringLiteral("\n\n") + QString::fromUtf8(e.what()));
    }
}

// Gives one value per entry of d.colunas, in the same order as the question marks of
// ComandoParaTabela. Here failures are wrapped with the column name whatever envolveFalhas says.
std::vector<fb::Value> TBaseSintegraReg::ValoresInsert(const ChavesSint& chaves) const {
    const RegistroSintDef& d = def();
    std::vector<fb::Value> r;
    r.reserve(d.colunas.size());
    const auto chave = [](const QString& texto, const char* coluna) {
        if (int64_t n = 0; geralLibSintegra::InteiroDeDigitos(texto, n)) return fb::Value(n);
        const QString t = textoChave(texto, coluna);
        // An empty key must be stopped here: read as a number it would become 0 and be bound as a
        // real key.
        if (t.isEmpty()) throw Erro(QStringLiteral("chave vazia na coluna ") + QLatin1String(coluna));
        return fb::Value(int64_t(t.toLongLong()));
    };
    for (const ColunaSintDef& c : d.colunas) {
        try {
            switch (c.valor) {
                case ValorColunaSint::Codigo: r.push_back(chave(chaves.codigo, c.coluna)); break;
                case ValorColunaSint::CodTipo10: r.push_back(chave(chaves.codTipo10, c.coluna)); break;
                // Bound values are not part of the SQL text, so apostrophes are not doubled here.
                // TrocaApostrofos below still applies, because it changes the data that is stored.
                case ValorColunaSint::Texto: r.push_back(fb::Value(Campo(c.campo).valor)); break;
                case ValorColunaSint::TextoSemApostrofo:
                    r.push_back(fb::Value(Rotinasgerais::TrocaApostrofos(Campo(c.campo).valor)));
                    break;
                case ValorColunaSint::NumeroTexto: {
                    const QString& v = Campo(c.campo).valor;
                    r.push_back(geralLibSintegra::ValorVazio(v) ? fb::Value() : fb::Value(v));
                    break;
                }
                case ValorColunaSint::Data: {
                    // The split's own form, dd/mm/yyyy of a day that exists, at once.
                    if (const QDate dia = geralLibSintegra::DiaDoValor(Campo(c.campo).valor); dia.isValid()) {
                        r.push_back(fb::Value(dia));
                        break;
                    }
                    // Other date texts take the same route as the INSERT text, through
                    // month/day/year, so both forms store the same day or NULL.
                    const QString t = dataSql(Campo(c.campo).valor);
                    r.push_back(t.isEmpty() ? fb::Value() : fb::Value(dataDoTextoSql(t)));
                    break;
                }
                case ValorColunaSint::TextoOuNulo: {
                    const QString& v = Campo(c.campo).valor;
                    r.push_back(geralLibSintegra::ValorVazio(v) ? fb::Value() : fb::Value(v));
                    break;
                }
                case ValorColunaSint::Numero: {
                    const QString& v = Campo(c.campo).valor;
                    // This d hides the record definition of the same name within the case.
                    fb::Decimal d;
                    // The quick reader refuses an empty value, so blanks reach numeroExato, which
                    // turns the NULL literal into a null value.
                    r.push_back(numeroDaDivisao(v, d) ? fb::Value(d) : numeroExato(v));
                    break;
                }
                case ValorColunaSint::InteiroEmTexto: r.push_back(inteiroDoTexto(Campo(c.campo).valor)); break;
            }
        } catch (const std::exception& e) {
            throw Erro(QStringLiteral("erro comando na tabela ") + nomeTabela + QStringLiteral(", coluna ") +
                       QLatin1String(c.coluna) + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        }
    }
    return r;
}
